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
    <message>
        <source>o banco de dados: sqlite:ARQUIVO ou postgresql://usuario@servidor:porta/banco</source>
        <translation>the database: sqlite:FILE or postgresql://user@host:port/dbname</translation>
    </message>
    <message>
        <source>a empresa da sessão (sem ela, a padrão do usuário)</source>
        <translation>the session's company (without it, the user's default)</translation>
    </message>
    <message>
        <source>responde Sim a toda pergunta</source>
        <translation>answers Yes to every question</translation>
    </message>
    <message>
        <source>idioma da interface (1 português, 2 espanhol, 3 inglês)</source>
        <translation>interface language (1 Portuguese, 2 Spanish, 3 English)</translation>
    </message>
    <message>
        <source>mostra o uso de todos os comandos, ou do comando dado, com um exemplo</source>
        <translation>shows the usage of every command, or of the given one, with an example</translation>
    </message>
    <message>
        <source>exportar, importar, monitoramento: quanto esperar por outra execução do mesmo comando para a mesma empresa (padrão 600)</source>
        <translation>exportar, importar, monitoramento: how long to wait for another run of the same command for the same company (default 600)</translation>
    </message>
    <message>
        <source>exportar, importar, monitoramento: um objeto JSON com o resumo da execução na saída padrão</source>
        <translation>exportar, importar, monitoramento: one JSON object summarising the run on standard output</translation>
    </message>
    <message>
        <source>o arquivo de configurações a ler</source>
        <translation>the settings file to read</translation>
    </message>
    <message>
        <source>SQLite: o usuário da sessão (padrão KORVA)</source>
        <translation>SQLite: the session's user (default KORVA)</translation>
    </message>
    <message>
        <source>PostgreSQL: o arquivo de senhas do cliente (padrão ~/.pgpass)</source>
        <translation>PostgreSQL: the client's password file (default ~/.pgpass)</translation>
    </message>
    <message>
        <source>a operação foi concluída</source>
        <translation>the operation was completed</translation>
    </message>
    <message>
        <source>a operação falhou ou foi recusada (a mensagem diz por quê)</source>
        <translation>the operation failed or was refused (the message says why)</translation>
    </message>
    <message>
        <source>nenhum comando foi dado</source>
        <translation>no command was given</translation>
    </message>
    <message>
        <source>exportar: nenhum pedido a enviar no período</source>
        <translation>exportar: no order to send in the period</translation>
    </message>
    <message>
        <source>outra execução do mesmo comando para a mesma empresa está em andamento</source>
        <translation>another run of the same command for the same company is in progress</translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Códigos de saída:</source>
        <translation>Exit statuses:</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Códigos de saída</source>
        <translation>Exit status</translation>
    </message>
    <message>
        <source>Veja também</source>
        <translation>See also</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sinopse</source>
        <translation>Synopsis</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Manual do usuário</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>as operações do plug-in de roteirização sem janelas</source>
        <translation>the routing plug-in's operations without windows</translation>
    </message>
    <message>
        <source>O arquivo de configurações é o indicado por ROTEIRIZACAO_CONFIG, ou /etc/roteirizacao/roteirizacao.ini (etc/roteirizacao/ abaixo de outro prefixo de instalação). Cada valor é lido só pela operação que o usa; uma chave desconhecida ou um valor mal formado é recusado com o arquivo, a linha e a chave.</source>
        <translation>The settings file is the one named by ROTEIRIZACAO_CONFIG, or /etc/roteirizacao/roteirizacao.ini (etc/roteirizacao/ below another install prefix). Each value is read only by the operation that uses it; an unknown key or a malformed value is refused with the file, the line and the key.</translation>
    </message>
    <message>
        <source>roteirizacao [COMANDO] --help</source>
        <translation>roteirizacao [COMMAND] --help</translation>
    </message>
    <message>
        <source>Retorno %1 não encontrado na empresa %2.</source>
        <translation>Returned route %1 not found in company %2.</translation>
    </message>
    <message>
        <source>O retorno %1 não tem arquivo armazenado.</source>
        <translation>Returned route %1 has no stored file.</translation>
    </message>
    <message>
        <source>O retorno %1 não tem romaneios.</source>
        <translation>Returned route %1 has no load manifests.</translation>
    </message>
    <message>
        <source>O romaneio %1 não é do retorno %2.</source>
        <translation>Load manifest %1 is not of returned route %2.</translation>
    </message>
    <message>
        <source>Romaneio %1	%2 paradas	%3 pedidos	%4 kg	%5 volumes</source>
        <translation>Load manifest %1	%2 stops	%3 orders	%4 kg	%5 volumes</translation>
    </message>
</context>
</TS>
