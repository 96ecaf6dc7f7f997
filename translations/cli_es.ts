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
    <message>
        <source>o banco de dados: sqlite:ARQUIVO ou postgresql://usuario@servidor:porta/banco</source>
        <translation>la base de datos: sqlite:ARCHIVO o postgresql://usuario@servidor:puerto/base</translation>
    </message>
    <message>
        <source>a empresa da sessão (sem ela, a padrão do usuário)</source>
        <translation>la empresa de la sesión (sin ella, la predeterminada del usuario)</translation>
    </message>
    <message>
        <source>responde Sim a toda pergunta</source>
        <translation>responde Sí a toda pregunta</translation>
    </message>
    <message>
        <source>idioma da interface (1 português, 2 espanhol, 3 inglês)</source>
        <translation>idioma de la interfaz (1 portugués, 2 español, 3 inglés)</translation>
    </message>
    <message>
        <source>mostra o uso de todos os comandos, ou do comando dado, com um exemplo</source>
        <translation>muestra el uso de todos los comandos, o del comando dado, con un ejemplo</translation>
    </message>
    <message>
        <source>exportar, importar, monitoramento: quanto esperar por outra execução do mesmo comando para a mesma empresa (padrão 600)</source>
        <translation>exportar, importar, monitoramento: cuánto esperar por otra ejecución del mismo comando para la misma empresa (por defecto 600)</translation>
    </message>
    <message>
        <source>exportar, importar, monitoramento: um objeto JSON com o resumo da execução na saída padrão</source>
        <translation>exportar, importar, monitoramento: un objeto JSON con el resumen de la ejecución en la salida estándar</translation>
    </message>
    <message>
        <source>o arquivo de configurações a ler</source>
        <translation>el archivo de configuración a leer</translation>
    </message>
    <message>
        <source>SQLite: o usuário da sessão (padrão KORVA)</source>
        <translation>SQLite: el usuario de la sesión (por defecto KORVA)</translation>
    </message>
    <message>
        <source>PostgreSQL: o arquivo de senhas do cliente (padrão ~/.pgpass)</source>
        <translation>PostgreSQL: el archivo de contraseñas del cliente (por defecto ~/.pgpass)</translation>
    </message>
    <message>
        <source>a operação foi concluída</source>
        <translation>la operación se completó</translation>
    </message>
    <message>
        <source>a operação falhou ou foi recusada (a mensagem diz por quê)</source>
        <translation>la operación falló o fue rechazada (el mensaje dice por qué)</translation>
    </message>
    <message>
        <source>nenhum comando foi dado</source>
        <translation>no se dio ningún comando</translation>
    </message>
    <message>
        <source>exportar: nenhum pedido a enviar no período</source>
        <translation>exportar: ningún pedido a enviar en el período</translation>
    </message>
    <message>
        <source>outra execução do mesmo comando para a mesma empresa está em andamento</source>
        <translation>otra ejecución del mismo comando para la misma empresa está en curso</translation>
    </message>
    <message>
        <source>Opções:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Códigos de saída:</source>
        <translation>Códigos de salida:</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Códigos de saída</source>
        <translation>Códigos de salida</translation>
    </message>
    <message>
        <source>Veja também</source>
        <translation>Véase también</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sinopse</source>
        <translation>Sinopsis</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Manual do usuário</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>as operações do plug-in de roteirização sem janelas</source>
        <translation>las operaciones del plug-in de ruteo sin ventanas</translation>
    </message>
    <message>
        <source>O arquivo de configurações é o indicado por ROTEIRIZACAO_CONFIG, ou /etc/roteirizacao/roteirizacao.ini (etc/roteirizacao/ abaixo de outro prefixo de instalação). Cada valor é lido só pela operação que o usa; uma chave desconhecida ou um valor mal formado é recusado com o arquivo, a linha e a chave.</source>
        <translation>El archivo de configuración es el indicado por ROTEIRIZACAO_CONFIG, o /etc/roteirizacao/roteirizacao.ini (etc/roteirizacao/ bajo otro prefijo de instalación). Cada valor lo lee solo la operación que lo usa; una clave desconocida o un valor mal formado se rechaza con el archivo, la línea y la clave.</translation>
    </message>
    <message>
        <source>roteirizacao [COMANDO] --help</source>
        <translation>roteirizacao [COMANDO] --help</translation>
    </message>
    <message>
        <source>Retorno %1 não encontrado na empresa %2.</source>
        <translation>Retorno %1 no encontrado en la empresa %2.</translation>
    </message>
    <message>
        <source>O retorno %1 não tem arquivo armazenado.</source>
        <translation>El retorno %1 no tiene archivo almacenado.</translation>
    </message>
    <message>
        <source>O retorno %1 não tem romaneios.</source>
        <translation>El retorno %1 no tiene hojas de carga.</translation>
    </message>
    <message>
        <source>O romaneio %1 não é do retorno %2.</source>
        <translation>La hoja de carga %1 no es del retorno %2.</translation>
    </message>
    <message>
        <source>Romaneio %1	%2 paradas	%3 pedidos	%4 kg	%5 volumes</source>
        <translation>Hoja de carga %1	%2 paradas	%3 pedidos	%4 kg	%5 volúmenes</translation>
    </message>
</context>
</TS>
