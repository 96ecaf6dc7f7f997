<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Exemplo:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>uso: roteirizacao --db URL [--empresa N] [--sim] [--language 1|2|3] COMANDO [opções]</source>
        <translation>uso: roteirizacao --db URL [--empresa N] [--sim] [--language 1|2|3] COMANDO [opciones]</translation>
    </message>
    <message>
        <source>roteirizacao COMANDO --help mostra o uso do comando com um exemplo</source>
        <translation>roteirizacao COMANDO --help muestra el uso del comando con un ejemplo</translation>
    </message>
    <message>
        <source>--language: idioma da interface (1 português, 2 espanhol, 3 inglês)</source>
        <translation>--language: idioma de la interfaz (1 portugués, 2 español, 3 inglés)</translation>
    </message>
    <message>
        <source>Comandos:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>data e hora do servidor, usuário, empresa</source>
        <translation>fecha y hora del servidor, usuario, empresa</translation>
    </message>
    <message>
        <source>situação cadastral do CNPJ na SEFAZ (0, 1 ou -1)</source>
        <translation>situación registral del CNPJ en la SEFAZ (0, 1 o -1)</translation>
    </message>
    <message>
        <source>ação do monitoramento de viagens (cancela: --sim no fim responde Sim)</source>
        <translation>acción del monitoreo de viajes (cancela: --sim al final responde Sí)</translation>
    </message>
    <message>
        <source>gera os arquivos de remessa dos pedidos</source>
        <translation>genera los archivos de remesa de los pedidos</translation>
    </message>
    <message>
        <source>uma lista de pedidos do período</source>
        <translation>una lista de pedidos del período</translation>
    </message>
    <message>
        <source>importa a resposta do roteirizador</source>
        <translation>importa la respuesta del ruteador</translation>
    </message>
    <message>
        <source>Erros: %1, avisos: %2</source>
        <translation>Errores: %1, avisos: %2</translation>
    </message>
    <message>
        <source>confere os pedidos marcados antes da exportação</source>
        <translation>verifica los pedidos marcados antes de la exportación</translation>
    </message>
    <message>
        <source>rotas retornadas: lista do período, romaneios e pedidos, arquivo de retorno, desfazer (--sim responde Sim), mapa, folha do motorista</source>
        <translation>rutas devueltas: lista del período, manifiestos y pedidos, archivo de retorno, deshacer (--sim responde Sí), mapa, hoja del conductor</translation>
    </message>
    <message>
        <source>envia a carga inicial de produtos, veículos ou clientes ao roteirizador</source>
        <translation>envía la carga inicial de productos, vehículos o clientes al planificador de rutas</translation>
    </message>
    <message>
        <source>Consultando clientes...</source>
        <translation>Consultando clientes...</translation>
    </message>
</context>
</TS>
