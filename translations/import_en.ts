<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Placa não Cadastrada para a Rota: </source>
        <translation>Plate not registered for the route: </translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt *.TXT)</source>
        <translation>Text files (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!</source>
        <translation>The file could not be imported!</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>The selected file is not valid. Header length is not 90</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>The selected file is not a return file. The header does not start with HEADER</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>The file could not be imported!&#xd;The selected file is not valid. Header length is not 90</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>The file could not be imported!&#xd;The selected file is not a return file. The header does not start with HEADER</translation>
    </message>
    <message>
        <source>o arquivo não está na codificação ANSI (Windows-1252) esperada.</source>
        <translation>the file is not in the expected ANSI (Windows-1252) encoding.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>o campo %1 está vazio.</source>
        <translation>the field %1 is empty.</translation>
    </message>
    <message>
        <source>o campo %1 ("%2") não é um número.</source>
        <translation>the field %1 ("%2") is not a number.</translation>
    </message>
    <message>
        <source>o campo %1 ("%2") não é um número inteiro.</source>
        <translation>the field %1 ("%2") is not a whole number.</translation>
    </message>
    <message>
        <source>a data da rota ("%1") não é uma data válida (ano-mês-dia).</source>
        <translation>the route date ("%1") is not a valid date (year-month-day).</translation>
    </message>
    <message>
        <source>o arquivo está vazio.</source>
        <translation>the file is empty.</translation>
    </message>
    <message>
        <source>Resposta de rotas Visilog inválida: %1</source>
        <translation>Invalid Visilog routes answer: %1</translation>
    </message>
    <message>
        <source>falta o campo %1.</source>
        <translation>the field %1 is missing.</translation>
    </message>
    <message>
        <source>o campo %1 não é um número.</source>
        <translation>the field %1 is not a number.</translation>
    </message>
    <message>
        <source>o campo %1 não é um número inteiro.</source>
        <translation>the field %1 is not a whole number.</translation>
    </message>
    <message>
        <source>uma rota não é um objeto.</source>
        <translation>a route is not an object.</translation>
    </message>
    <message>
        <source>ROT_LISTPED não é uma lista.</source>
        <translation>ROT_LISTPED is not a list.</translation>
    </message>
    <message>
        <source>um pedido não é um objeto.</source>
        <translation>an order is not an object.</translation>
    </message>
    <message>
        <source>a resposta não é uma lista de rotas.</source>
        <translation>the answer is not a list of routes.</translation>
    </message>
    <message>
        <source>Falha no serviço de rotas Visilog: %1</source>
        <translation>Visilog routes service failure: %1</translation>
    </message>
    <message>
        <source>a descrição do serviço não declara a porta VisiLog_Rotas_PRO_WSSoap.</source>
        <translation>the service description does not declare the port VisiLog_Rotas_PRO_WSSoap.</translation>
    </message>
    <message>
        <source>A conta Visilog (Visilog/Conta) não é um número: %1</source>
        <translation>The Visilog account (Visilog/Conta) is not a number: %1</translation>
    </message>
    <message>
        <source>a resposta não é um documento SOAP.</source>
        <translation>the answer is not a SOAP document.</translation>
    </message>
    <message>
        <source>a resposta não traz o resultado %1.</source>
        <translation>the answer does not carry the result %1.</translation>
    </message>
    <message>
        <source>Não foi configurado a Categoria de Viagem no Parametros de Vendas.</source>
        <translation>The Trip Category is not configured in the Sales Parameters.</translation>
    </message>
    <message>
        <source>O proprietário do veículo da placa %1 não foi encontrado.</source>
        <translation>The owner of the vehicle with plate %1 was not found.</translation>
    </message>
    <message>
        <source>Não Existe nenhuma Fornecedor vinculados a Empresa.</source>
        <translation>There is no supplier linked to the company.</translation>
    </message>
    <message>
        <source>O layout de exportação da empresa %1 (%2) não importa arquivos de retorno.</source>
        <translation>The export layout of company %1 (%2) does not import return files.</translation>
    </message>
    <message>
        <source>Não foi Encontrada rotas Ativas nesse Período!</source>
        <translation>No active routes were found in this period!</translation>
    </message>
    <message>
        <source>Linha %1: o pedido %2 não pertence a nenhuma rota (número de rota 0).</source>
        <translation>Line %1: order %2 belongs to no route (route number 0).</translation>
    </message>
    <message>
        <source>Atenção, todos os pedidos devem ter o mesmo idRoute.</source>
        <translation>Attention, all orders must have the same idRoute.</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>File imported successfully!</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>The listed orders were not imported, there are inconsistencies in the data! Please check.</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>The file could not be imported. The following error occurred: </translation>
    </message>
    <message>
        <source>O pedido não é da empresa selecionada.</source>
        <translation>The order does not belong to the selected company.</translation>
    </message>
    <message>
        <source>O pedido já está vinculado ao romaneio </source>
        <translation>The order is already tied to the load manifest </translation>
    </message>
    <message>
        <source>O pedido está cancelado ou reprovado.</source>
        <translation>The order is cancelled or rejected.</translation>
    </message>
    <message>
        <source>Veículo não cadastrado.</source>
        <translation>Vehicle not registered.</translation>
    </message>
    <message>
        <source>%1, linha %2, coluna %3: %4</source>
        <translation>%1, line %2, column %3: %4</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>Arquivo de retorno</source>
        <translation>Return file</translation>
    </message>
    <message>
        <source>A coleta de rotas do monitoramento de viagens ainda não está disponível nesta versão.</source>
        <translation>The trip-monitoring route collection is not available in this version yet.</translation>
    </message>
    <message>
        <source>Importação Pathfind Inconsistências</source>
        <translation>Pathfind import inconsistencies</translation>
    </message>
    <message>
        <source>Importação Roadnet Inconsistências</source>
        <translation>Roadnet import inconsistencies</translation>
    </message>
    <message>
        <source>Importação de Rotas Visilog</source>
        <translation>Visilog routes import</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Deseja Confirmar o Processo de Retorno?</source>
        <translation>Confirm the return process?</translation>
    </message>
    <message>
        <source>Atenção! Selecione a empresa que deseja fazer a importação.</source>
        <translation>Attention! Select the company to import for.</translation>
    </message>
    <message>
        <source>número de entregas</source>
        <translation>number of deliveries</translation>
    </message>
    <message>
        <source>distância da rota</source>
        <translation>route distance</translation>
    </message>
    <message>
        <source>valor do pedágio</source>
        <translation>toll value</translation>
    </message>
    <message>
        <source>ordem de carregamento</source>
        <translation>loading order</translation>
    </message>
    <message>
        <source>código do cliente</source>
        <translation>client code</translation>
    </message>
    <message>
        <source>número do pedido</source>
        <translation>order number</translation>
    </message>
    <message>
        <source>data da rota</source>
        <translation>route date</translation>
    </message>
    <message>
        <source>número da rota</source>
        <translation>route number</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: não é um arquivo comum.</source>
        <translation>Could not open the file %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>O arquivo %1 tem mais de %2 bytes, o tamanho máximo aceito.</source>
        <translation>The file %1 has more than %2 bytes, the largest accepted size.</translation>
    </message>
    <message>
        <source>o campo %1 ("%2") está fora do intervalo de %3 a %4.</source>
        <translation>the field %1 ("%2") is outside the range %3 to %4.</translation>
    </message>
    <message>
        <source>o campo PED_ROTA_SEQ (%1) dá uma ordem de carregamento fora do intervalo de %2 a %3.</source>
        <translation>the field PED_ROTA_SEQ (%1) gives a loading order outside the range %2 to %3.</translation>
    </message>
    <message>
        <source>A resposta do serviço de rotas Visilog não é um documento bem formado (linha %1, coluna %2): %3</source>
        <translation>The answer of the Visilog routes service is not a well-formed document (line %1, column %2): %3</translation>
    </message>
    <message>
        <source>O layout de exportação da empresa %1 (%2) não importa as rotas Visilog.</source>
        <translation>The export layout of company %1 (%2) does not import Visilog routes.</translation>
    </message>
    <message>
        <source>A importação foi gravada, mas o arquivo não foi guardado no seu registro: %1</source>
        <translation>The import was saved, but the file was not stored in its record: %1</translation>
    </message>
    <message>
        <source>A importação foi gravada, mas a ordem dos pedidos nos romaneios não foi ajustada: %1</source>
        <translation>The import was saved, but the order of the orders in the load manifests was not adjusted: %1</translation>
    </message>
    <message>
        <source>Importando rotas...</source>
        <translation>Importing routes...</translation>
    </message>
</context>
</TS>
