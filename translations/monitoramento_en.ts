<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Attention, login resource not configured in the Integration Console</translation>
    </message>
    <message>
        <source>Atenção, recurso </source>
        <translation>Attention, resource </translation>
    </message>
    <message>
        <source> não parametrizado na API </source>
        <translation> not configured in API </translation>
    </message>
    <message>
        <source>, verifique no console de Integração.</source>
        <translation>, check the Integration console.</translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error executing </translation>
    </message>
    <message>
        <source>Código de aplicação Trafegus inválido nas configurações: </source>
        <translation>Invalid Trafegus application code in the settings: </translation>
    </message>
    <message>
        <source>Endereço inválido: </source>
        <translation>Invalid address: </translation>
    </message>
    <message>
        <source>A resposta não é um objeto JSON.</source>
        <translation>The answer is not a JSON object.</translation>
    </message>
    <message>
        <source>Atenção! Confirma o cancelamento?!</source>
        <translation>Attention! Confirm the cancellation?</translation>
    </message>
    <message>
        <source>Operação ainda não disponível nesta versão: </source>
        <translation>Operation not available yet in this version: </translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Trip Monitoring Integration..</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Sending the Orders' Loading</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - </source>
        <translation>Attention! Order Loading Confirmation failed - </translation>
    </message>
    <message>
        <source>, verique no console de integração</source>
        <translation>, check the integration console</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Order Loading confirmed</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Sending Trip Release</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - </source>
        <translation>Attention! Trip Release failed - </translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Trip Release sent, use the Resolve button to check whether the monitoring system Released the Trip</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Querying Trip Release</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Trip Release process pending in Pathfind</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Trip Release process Completed</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelling Trip Release</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - </source>
        <translation>Attention! Trip Release Cancellation failed - </translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Trip Release Cancelled</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>Attention, trip not released!</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>Attention, Trip Scheduled, use the resolve option!</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Attention, Trip Cancelled</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Attention, trip not sent, use the Send button</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Trip Released</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Attention, Trip Cancelled</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Trip being Released, use the Resolve option</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>Attention, Trip Sent!</translation>
    </message>
    <message>
        <source>Atenção, pedido </source>
        <translation>Attention, order </translation>
    </message>
    <message>
        <source> não possui id de monitoramento informado </source>
        <translation> has no monitoring id </translation>
    </message>
    <message>
        <source> não possui poi de monitoramento informado </source>
        <translation> has no monitoring poi </translation>
    </message>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Attention, API for communication with the monitoring system not configured. Check the Commercial Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Attention, default PGR Code for communication with the monitoring system not configured. Check the Commercial Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Trip Monitoring Integration</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Manifest:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Carrier:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source> Progresso </source>
        <translation> Progress </translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Send Load</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Process Return</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancel Routes</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Send Orders</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 não pertence à empresa %2.</source>
        <translation>Attention, manifest %1 does not belong to company %2.</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem veículo cadastrado.</source>
        <translation>Attention, manifest %1 has no registered vehicle.</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem pedidos.</source>
        <translation>Attention, manifest %1 has no orders.</translation>
    </message>
</context>
</TS>
