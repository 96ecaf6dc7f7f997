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
        <source>O Arquivo informado já existe. &#xd;
Deseja sobrescrever o arquivo existente?</source>
        <translation>The given File already exists. &#xd;
Do you want to overwrite the existing file?</translation>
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
        <source>Atenção! Os pedidos do Ravex 2.0 são enviados pelo monitoramento de viagens, não por arquivos.</source>
        <translation>Attention! Ravex 2.0 orders are sent through trip monitoring, not as files.</translation>
    </message>
</context>
</TS>
