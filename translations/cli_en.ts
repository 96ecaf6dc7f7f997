<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Exemplo:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>uso: roteirizacao --db URL [--empresa N] [--sim] [--language 1|2|3] COMANDO [opções]</source>
        <translation>usage: roteirizacao --db URL [--empresa N] [--sim] [--language 1|2|3] COMMAND [options]</translation>
    </message>
    <message>
        <source>roteirizacao COMANDO --help mostra o uso do comando com um exemplo</source>
        <translation>roteirizacao COMMAND --help shows the command's usage with an example</translation>
    </message>
    <message>
        <source>--language: idioma da interface (1 português, 2 espanhol, 3 inglês)</source>
        <translation>--language: interface language (1 Portuguese, 2 Spanish, 3 English)</translation>
    </message>
    <message>
        <source>Comandos:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>data e hora do servidor, usuário, empresa</source>
        <translation>server date and time, user, company</translation>
    </message>
    <message>
        <source>situação cadastral do CNPJ na SEFAZ (0, 1 ou -1)</source>
        <translation>registration status of the CNPJ at SEFAZ (0, 1 or -1)</translation>
    </message>
    <message>
        <source>ação do monitoramento de viagens (cancela: --sim no fim responde Sim)</source>
        <translation>trip monitoring action (cancela: --sim at the end answers Yes)</translation>
    </message>
    <message>
        <source>gera os arquivos de remessa dos pedidos</source>
        <translation>writes the orders' remittance files</translation>
    </message>
    <message>
        <source>uma lista de pedidos do período</source>
        <translation>one order list of the period</translation>
    </message>
    <message>
        <source>importa a resposta do roteirizador</source>
        <translation>imports the route planner's answer</translation>
    </message>
    <message>
        <source>Erros: %1, avisos: %2</source>
        <translation>Errors: %1, warnings: %2</translation>
    </message>
    <message>
        <source>confere os pedidos marcados antes da exportação</source>
        <translation>checks the marked orders before the export</translation>
    </message>
    <message>
        <source>rotas retornadas: lista do período, romaneios e pedidos, arquivo de retorno, desfazer (--sim responde Sim), mapa, folha do motorista</source>
        <translation>returned routes: list of the period, manifests and orders, answer file, undo (--sim answers Yes), map, driver's sheet</translation>
    </message>
    <message>
        <source>envia a carga inicial de produtos, veículos ou clientes ao roteirizador</source>
        <translation>sends the initial load of products, vehicles or clients to the route planner</translation>
    </message>
    <message>
        <source>Consultando clientes...</source>
        <translation>Checking clients...</translation>
    </message>
</context>
</TS>
