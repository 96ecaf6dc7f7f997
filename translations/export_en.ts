<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Não foi possível gerar o arquivo de remessa para %1! &#xd;Ocorreu o seguinte erro: %2</source>
        <translation>Could not generate the remittance file for %1! &#xd;The following error occurred: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Could not create the file %1: %2</translation>
    </message>
    <message>
        <source>Gerando arquivo %1...</source>
        <translation>Generating file %1...</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>clients</translation>
    </message>
    <message>
        <source>produtos</source>
        <translation>products</translation>
    </message>
    <message>
        <source>pedidos</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>veículos</source>
        <translation>vehicles</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
    <message>
        <source>Arquivos gerados com sucesso!</source>
        <translation>Files generated successfully!</translation>
    </message>
    <message>
        <source>Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?</source>
        <translation>Confirm generating the routing remittance files for the selected orders?</translation>
    </message>
    <message>
        <source>Confima a geração dos Arquivos de Remessa para os pedidos selecionados?</source>
        <translation>Confirm generating the remittance files for the selected orders?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The &quot;Export file path&quot; must be configured in the Sales Parameters, &quot;Routing&quot; tab. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! At least one order must be selected. Please check.</translation>
    </message>
    <message>
        <source>O envio de pedidos ao monitoramento de viagens ainda não está disponível nesta versão.</source>
        <translation>Sending orders to trip monitoring is not available in this version yet.</translation>
    </message>
    <message>
        <source>Gerando Arquivo %1...</source>
        <translation>Generating File %1...</translation>
    </message>
    <message>
        <source>Erro ao Salvar o arquivo no caminho %1</source>
        <translation>Error Saving the file at the path %1</translation>
    </message>
    <message>
        <source>Entrada de outro tipo no arquivo.</source>
        <translation>Entry of another kind in the file.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Razão social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Nome fantasia</source>
        <translation>Trade name</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>%1 não é um diretório</source>
        <translation>%1 is not a directory</translation>
    </message>
    <message>
        <source>sem permissão de gravação em %1</source>
        <translation>no write permission in %1</translation>
    </message>
    <message>
        <source>Caminho de exportação não configurado: nenhum arquivo é gerado.</source>
        <translation>Export path not configured: no file is written.</translation>
    </message>
    <message>
        <source>Configure o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;.</source>
        <translation>Configure the &quot;Export file path&quot; in the Sales Parameters, &quot;Routing&quot; tab.</translation>
    </message>
    <message>
        <source>Não é possível gravar no diretório de exportação %1: %2</source>
        <translation>Cannot write to the export directory %1: %2</translation>
    </message>
    <message>
        <source>Crie o diretório ou dê ao usuário permissão de gravação nele.</source>
        <translation>Create the directory or give the user write permission in it.</translation>
    </message>
    <message>
        <source>%1 com %2 caracteres é cortado em %3 no arquivo: &quot;%4&quot;</source>
        <translation>%1 of %2 characters is cut to %3 in the file: &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Abrevie o texto no cadastro para até %1 caracteres.</source>
        <translation>Shorten the text in the record to at most %1 characters.</translation>
    </message>
    <message>
        <source>%1 tem caracteres que o arquivo grava como &quot;?&quot;: %2</source>
        <translation>%1 has characters the file writes as &quot;?&quot;: %2</translation>
    </message>
    <message>
        <source>Troque esses caracteres no cadastro.</source>
        <translation>Replace those characters in the record.</translation>
    </message>
    <message>
        <source>Pedido sem data de entrega: a data prevista de operação vai vazia.</source>
        <translation>Order without delivery date: the planned operation date goes empty.</translation>
    </message>
    <message>
        <source>Informe a data de entrega do pedido.</source>
        <translation>Enter the order's delivery date.</translation>
    </message>
    <message>
        <source>Pedido sem data de entrega: o arquivo leva a data de emissão.</source>
        <translation>Order without delivery date: the file carries the issue date.</translation>
    </message>
    <message>
        <source>Cliente bloqueado na SEFAZ pela consulta de hoje: a consulta da exportação desmarca o pedido.</source>
        <translation>Client blocked at SEFAZ by today's lookup: the export's check unmarks the order.</translation>
    </message>
    <message>
        <source>Regularize a inscrição do cliente na SEFAZ ou desmarque o pedido.</source>
        <translation>Have the client's registration regularised at SEFAZ or unmark the order.</translation>
    </message>
    <message>
        <source>Pedido sem itens: não vai ao arquivo de pedidos, mas fica registrado como enviado.</source>
        <translation>Order without items: it is not in the order file but is recorded as sent.</translation>
    </message>
    <message>
        <source>Inclua os itens do pedido ou desmarque-o.</source>
        <translation>Add the order's items or unmark it.</translation>
    </message>
    <message>
        <source>Item %1 pesado sem peso médio (do estoque e do produto): a geração dos pedidos falha.</source>
        <translation>Weighed item %1 without average weight (stock and product): writing the orders fails.</translation>
    </message>
    <message>
        <source>Informe o peso médio de estoque do item ou o peso líquido do produto.</source>
        <translation>Enter the item's average stock weight or the product's net weight.</translation>
    </message>
    <message>
        <source>Entrega no exterior ou sem estado (&quot;%1&quot;): o cliente fica fora do arquivo de clientes.</source>
        <translation>Delivery abroad or without state (&quot;%1&quot;): the client is left out of the client file.</translation>
    </message>
    <message>
        <source>Informe o estado do endereço de entrega.</source>
        <translation>Enter the state of the delivery address.</translation>
    </message>
    <message>
        <source>Cliente ou local de entrega sem coordenadas: o roteirizador o localiza pelo endereço.</source>
        <translation>Client or delivery place without coordinates: the planner locates it by the address.</translation>
    </message>
    <message>
        <source>Informe a latitude e a longitude do cliente ou do local de entrega.</source>
        <translation>Enter the latitude and longitude of the client or the delivery place.</translation>
    </message>
    <message>
        <source>Atenção! Os pedidos do Ravex 2.0 são enviados pelo monitoramento de viagens, não por arquivos.</source>
        <translation>Attention! Ravex 2.0 orders are sent through trip monitoring, not as files.</translation>
    </message>
    <message>
        <source>Validando pedidos...</source>
        <translation>Validating orders...</translation>
    </message>
    <message>
        <source>Nenhum pedido pendente no período.</source>
        <translation>No pending order in the period.</translation>
    </message>
    <message>
        <source>Nenhum pedido enviado no período.</source>
        <translation>No sent order in the period.</translation>
    </message>
    <message>
        <source>Pedidos enviados por outra exportação enquanto esta aguardava: %1</source>
        <translation>Orders sent by another export while this one waited: %1</translation>
    </message>
</context>
</TS>
