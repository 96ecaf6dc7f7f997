<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Inconsistência na importação do retorno</source>
        <translation>Inconsistencia en la importación del retorno</translation>
    </message>
    <message>
        <source>cancelada</source>
        <translation>anulada</translation>
    </message>
    <message>
        <source>ativa</source>
        <translation>activa</translation>
    </message>
    <message>
        <source>Nota fiscal de saída emitida</source>
        <translation>Factura de salida emitida</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>devolvida</source>
        <translation>devuelta</translation>
    </message>
    <message>
        <source>Chave de acesso</source>
        <translation>Clave de acceso</translation>
    </message>
    <message>
        <source>ID no monitoramento</source>
        <translation>ID en el monitoreo</translation>
    </message>
    <message>
        <source>Troca com o serviço de monitoramento</source>
        <translation>Intercambio con el servicio de monitoreo</translation>
    </message>
    <message>
        <source>Troca com o serviço de monitoramento pendente</source>
        <translation>Intercambio con el servicio de monitoreo pendiente</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Situação da viagem no romaneio</source>
        <translation>Situación del viaje en el manifiesto</translation>
    </message>
    <message>
        <source>ID da viagem</source>
        <translation>ID del viaje</translation>
    </message>
    <message>
        <source>Viagem Trafegus</source>
        <translation>Viaje Trafegus</translation>
    </message>
    <message>
        <source>Pedido %1 não encontrado.</source>
        <translation>Pedido %1 no encontrado.</translation>
    </message>
    <message>
        <source>roteirizador genérico</source>
        <translation>ruteador genérico</translation>
    </message>
    <message>
        <source>bloqueado na SEFAZ</source>
        <translation>bloqueado en la SEFAZ</translation>
    </message>
    <message>
        <source>Pedido emitido</source>
        <translation>Pedido emitido</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Situação SEFAZ</source>
        <translation>Situación SEFAZ</translation>
    </message>
    <message>
        <source>Consulta do cliente na SEFAZ</source>
        <translation>Consulta del cliente en la SEFAZ</translation>
    </message>
    <message>
        <source>Cliente bloqueado</source>
        <translation>Cliente bloqueado</translation>
    </message>
    <message>
        <source>Bloqueio do cliente</source>
        <translation>Bloqueo del cliente</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Resposta da SEFAZ guardada no cache do dia</source>
        <translation>Respuesta de la SEFAZ guardada en la caché del día</translation>
    </message>
    <message>
        <source>Pedido exportado ao roteirizador</source>
        <translation>Pedido exportado al ruteador</translation>
    </message>
    <message>
        <source>Registro de integração do pedido</source>
        <translation>Registro de integración del pedido</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Situação da integração</source>
        <translation>Situación de la integración</translation>
    </message>
    <message>
        <source>Situação do pedido</source>
        <translation>Situación del pedido</translation>
    </message>
    <message>
        <source>Rota retornada importada</source>
        <translation>Ruta retornada importada</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Ordem de carregamento</source>
        <translation>Orden de carga</translation>
    </message>
    <message>
        <source>Rota Visilog</source>
        <translation>Ruta Visilog</translation>
    </message>
    <message>
        <source>Desfazer a rota recusado</source>
        <translation>Deshacer la ruta rechazado</translation>
    </message>
    <message>
        <source>Pedido incluído no romaneio</source>
        <translation>Pedido incluido en el manifiesto</translation>
    </message>
    <message>
        <source>Rota no monitoramento</source>
        <translation>Ruta en el monitoreo</translation>
    </message>
    <message>
        <source>Entrega no monitoramento</source>
        <translation>Entrega en el monitoreo</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado.</source>
        <translation>Manifiesto %1 no encontrado.</translation>
    </message>
    <message>
        <source>Romaneio criado</source>
        <translation>Manifiesto creado</translation>
    </message>
    <message>
        <source>Romaneio criado pela importação do retorno</source>
        <translation>Manifiesto creado por la importación del retorno</translation>
    </message>
    <message>
        <source>Importação</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Expedido</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Onde ver</source>
        <translation>Dónde ver</translation>
    </message>
    <message>
        <source>Histórico do pedido</source>
        <translation>Historial del pedido</translation>
    </message>
    <message>
        <source>Histórico do romaneio</source>
        <translation>Historial del manifiesto</translation>
    </message>
    <message>
        <source>Número inválido em --%1: %2</source>
        <translation>Número inválido en --%1: %2</translation>
    </message>
    <message>
        <source>Use uma de --pedido e --romaneio.</source>
        <translation>Use una de --pedido y --romaneio.</translation>
    </message>
    <message>
        <source>a história de um pedido ou de um romaneio na integração, em ordem de tempo</source>
        <translation>la historia de un pedido o de un manifiesto en la integración, en orden de tiempo</translation>
    </message>
</context>
</TS>
