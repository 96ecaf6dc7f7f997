<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Inconsistência na importação do retorno</source>
        <translation>Inconsistency in the import of the return</translation>
    </message>
    <message>
        <source>cancelada</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>ativa</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Nota fiscal de saída emitida</source>
        <translation>Outgoing invoice issued</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>devolvida</source>
        <translation>returned</translation>
    </message>
    <message>
        <source>Chave de acesso</source>
        <translation>Access key</translation>
    </message>
    <message>
        <source>ID no monitoramento</source>
        <translation>ID at the monitoring service</translation>
    </message>
    <message>
        <source>Troca com o serviço de monitoramento</source>
        <translation>Exchange with the monitoring service</translation>
    </message>
    <message>
        <source>Troca com o serviço de monitoramento pendente</source>
        <translation>Exchange with the monitoring service pending</translation>
    </message>
    <message>
        <source>Recurso</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Situação da viagem no romaneio</source>
        <translation>Trip state on the manifest</translation>
    </message>
    <message>
        <source>ID da viagem</source>
        <translation>Trip ID</translation>
    </message>
    <message>
        <source>Viagem Trafegus</source>
        <translation>Trafegus trip</translation>
    </message>
    <message>
        <source>Pedido %1 não encontrado.</source>
        <translation>Order %1 not found.</translation>
    </message>
    <message>
        <source>roteirizador genérico</source>
        <translation>generic router</translation>
    </message>
    <message>
        <source>bloqueado na SEFAZ</source>
        <translation>blocked at SEFAZ</translation>
    </message>
    <message>
        <source>Pedido emitido</source>
        <translation>Order issued</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Situação SEFAZ</source>
        <translation>SEFAZ state</translation>
    </message>
    <message>
        <source>Consulta do cliente na SEFAZ</source>
        <translation>Client check at SEFAZ</translation>
    </message>
    <message>
        <source>Cliente bloqueado</source>
        <translation>Client blocked</translation>
    </message>
    <message>
        <source>Bloqueio do cliente</source>
        <translation>Client block record</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Resposta da SEFAZ guardada no cache do dia</source>
        <translation>SEFAZ answer kept in the day's cache</translation>
    </message>
    <message>
        <source>Pedido exportado ao roteirizador</source>
        <translation>Order exported to the route planner</translation>
    </message>
    <message>
        <source>Registro de integração do pedido</source>
        <translation>Order integration record</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Situação da integração</source>
        <translation>Integration state</translation>
    </message>
    <message>
        <source>Situação do pedido</source>
        <translation>Order state</translation>
    </message>
    <message>
        <source>Rota retornada importada</source>
        <translation>Returned route imported</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Ordem de carregamento</source>
        <translation>Loading order</translation>
    </message>
    <message>
        <source>Rota Visilog</source>
        <translation>Visilog route</translation>
    </message>
    <message>
        <source>Desfazer a rota recusado</source>
        <translation>Route undo refused</translation>
    </message>
    <message>
        <source>Pedido incluído no romaneio</source>
        <translation>Order put on the manifest</translation>
    </message>
    <message>
        <source>Rota no monitoramento</source>
        <translation>Route at the monitoring service</translation>
    </message>
    <message>
        <source>Entrega no monitoramento</source>
        <translation>Delivery at the monitoring service</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado.</source>
        <translation>Manifest %1 not found.</translation>
    </message>
    <message>
        <source>Romaneio criado</source>
        <translation>Manifest created</translation>
    </message>
    <message>
        <source>Romaneio criado pela importação do retorno</source>
        <translation>Manifest created by the import of the return</translation>
    </message>
    <message>
        <source>Importação</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Onde ver</source>
        <translation>Where to look</translation>
    </message>
    <message>
        <source>Histórico do pedido</source>
        <translation>Order history</translation>
    </message>
    <message>
        <source>Histórico do romaneio</source>
        <translation>Manifest history</translation>
    </message>
    <message>
        <source>Número inválido em --%1: %2</source>
        <translation>Invalid number in --%1: %2</translation>
    </message>
    <message>
        <source>Use uma de --pedido e --romaneio.</source>
        <translation>Use one of --pedido and --romaneio.</translation>
    </message>
    <message>
        <source>a história de um pedido ou de um romaneio na integração, em ordem de tempo</source>
        <translation>the history of an order or of a manifest in the integration, in time order</translation>
    </message>
</context>
</TS>
