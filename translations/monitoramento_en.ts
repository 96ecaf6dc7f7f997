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
    <message>
        <source>Configuração "%1" inválida no arquivo %2: "%3" não tem três dígitos.</source>
        <translation>Setting "%1" is invalid in file %2: "%3" does not have three digits.</translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Looking up vehicle</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - </source>
        <translation>Attention! Vehicle lookup failed - </translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehicle found, starting vehicle update</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehicle not found, starting vehicle registration</translation>
    </message>
    <message>
        <source>Enviando veículo</source>
        <translation>Sending vehicle</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Veículo - </source>
        <translation>Attention! Sending the vehicle failed - </translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>Vehicle sent successfully!</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Looking up driver</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - </source>
        <translation>Attention! Driver lookup failed - </translation>
    </message>
    <message>
        <source>Motorista encontrado, iniciando atualização do motorista</source>
        <translation>Driver found, starting driver update</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Driver not found, starting driver registration</translation>
    </message>
    <message>
        <source>Enviando Motorista</source>
        <translation>Sending driver</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - </source>
        <translation>Attention! Sending the driver failed - </translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>Driver sent successfully!</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Looking up assistant</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - </source>
        <translation>Attention! Assistant lookup failed - </translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Assistant found, starting assistant update</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Assistant not found, starting assistant registration</translation>
    </message>
    <message>
        <source>Enviando ajudante</source>
        <translation>Sending assistant</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ajudante - </source>
        <translation>Attention! Sending the assistant failed - </translation>
    </message>
    <message>
        <source>Ajudante enviado com sucesso!</source>
        <translation>Assistant sent successfully!</translation>
    </message>
    <message>
        <source>Buscando Transportador</source>
        <translation>Looking up carrier</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Transportador - </source>
        <translation>Attention! Carrier lookup failed - </translation>
    </message>
    <message>
        <source>Transportador encontrado</source>
        <translation>Carrier found</translation>
    </message>
    <message>
        <source>Transportador não encontrado, iniciando inclusão do transportador</source>
        <translation>Carrier not found, starting carrier registration</translation>
    </message>
    <message>
        <source>Enviando Transportador</source>
        <translation>Sending carrier</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Transportador - </source>
        <translation>Attention! Sending the carrier failed - </translation>
    </message>
    <message>
        <source>Transportador enviado com sucesso!</source>
        <translation>Carrier sent successfully!</translation>
    </message>
    <message>
        <source>Falha! </source>
        <translation>Failure! </translation>
    </message>
    <message>
        <source>Código Trafegus inválido: </source>
        <translation>Invalid Trafegus code: </translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Sending trip</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - </source>
        <translation>Attention! Sending the trip failed - </translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>Trip sent successfully!</translation>
    </message>
    <message>
        <source>Efetivando Viagem</source>
        <translation>Confirming trip</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucesso!</source>
        <translation>Trip confirmed successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - </source>
        <translation>Attention! Confirming the trip failed - </translation>
    </message>
    <message>
        <source>CancelarViagem</source>
        <translation>Cancel trip</translation>
    </message>
    <message>
        <source>Viagem Cancelada com sucesso!</source>
        <translation>Trip cancelled successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no cancelamento da viagem - </source>
        <translation>Attention! Cancelling the trip failed - </translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Looking up routes</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas - </source>
        <translation>Attention! Route update failed - </translation>
    </message>
    <message>
        <source>, verifique no console de integração</source>
        <translation>, check the integration console</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>No route plan available...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Routes found</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Starting route</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>Attention! Vehicle not registered, check the integration console</translation>
    </message>
    <message>
        <source>Roteirização id: </source>
        <translation>Route id: </translation>
    </message>
    <message>
        <source> concluída...</source>
        <translation> finished...</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Looking up route items...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - </source>
        <translation>Attention! Route item update failed - </translation>
    </message>
    <message>
        <source>Atenção, rota roteirizada %1 não encontrada na empresa %2.</source>
        <translation>Attention, planned route %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Cancelando Rota...</source>
        <translation>Cancelling route...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Roteirização - </source>
        <translation>Attention! Route cancellation failed - </translation>
    </message>
    <message>
        <source>Cancelando Pedidos...</source>
        <translation>Cancelling orders...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Veículo - </source>
        <translation>Attention! Vehicle update failed - </translation>
    </message>
    <message>
        <source>Roteirização Cancelada com sucesso...</source>
        <translation>Route cancelled successfully...</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem viagem faturada para enviar.</source>
        <translation>Attention, load manifest %1 has no billed trip to send.</translation>
    </message>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Trip already integrated with Ravex</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Sending invoices</translation>
    </message>
    <message>
        <source>Localizando Entrega: </source>
        <translation>Looking up delivery: </translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Sending delivery</translation>
    </message>
    <message>
        <source>Entrega do pedido: </source>
        <translation>Delivery of order: </translation>
    </message>
    <message>
        <source> já está integrado com Ravex</source>
        <translation> already integrated with Ravex</translation>
    </message>
    <message>
        <source>Entrega já está integrado com Ravex</source>
        <translation>Delivery already integrated with Ravex</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: </source>
        <translation>Invoice document: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Series: </translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Checking pending items of an integrated invoice</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Invoices finished</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: </source>
        <translation>Invoice item: </translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Looking up billed trip</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - </source>
        <translation>Attention! Billed trip look-up failed - </translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Billed trip not found</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Billed trip found</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Sending billed trip</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - </source>
        <translation>Attention! Billed trip sending failed - </translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Billed trip sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - </source>
        <translation>Attention! Delivery look-up failed - </translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Delivery not found</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Delivery found</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - </source>
        <translation>Attention! Delivery sending failed - </translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Delivery sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Nota Fiscal - </source>
        <translation>Attention! Invoice sending failed - </translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Invoice sent successfully</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Sending invoice items</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - </source>
        <translation>Attention! Invoice item sending failed - </translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Invoice items sent successfully...</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelling billed trip</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - </source>
        <translation>Attention! Billed trip cancellation failed - </translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Billed trip cancelled successfully</translation>
    </message>
    <message>
        <source>Pedido integrado com sucesso...</source>
        <translation>Order integrated successfully...</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Sending client type...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - </source>
        <translation>Attention! Reference group sending failed - </translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Client type sent successfully...</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Sending reference point...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - </source>
        <translation>Attention! Reference point sending failed - </translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Reference point sent successfully...</translation>
    </message>
    <message>
        <source>Enviando Produto: </source>
        <translation>Sending product: </translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - </source>
        <translation>Attention! Product sending failed - </translation>
    </message>
    <message>
        <source>Produto: </source>
        <translation>Product: </translation>
    </message>
    <message>
        <source> enviado com sucesso!</source>
        <translation> sent successfully!</translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Sending order</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - </source>
        <translation>Attention! Order sending failed - </translation>
    </message>
    <message>
        <source>Enviando Item: </source>
        <translation>Sending item: </translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - </source>
        <translation>Attention! Order item sending failed - </translation>
    </message>
    <message>
        <source>Itens do Pedido: </source>
        <translation>Order items: </translation>
    </message>
    <message>
        <source> enviado com sucesso...</source>
        <translation> sent successfully...</translation>
    </message>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehicle %1 not found.</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Carrier not found</translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Sending vehicle type...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - </source>
        <translation>Attention! Vehicle type sending failed - </translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Vehicle type sent successfully...</translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Looking up carrier...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - </source>
        <translation>Attention! Carrier look-up failed - </translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Carrier update sent successfully...</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Sending vehicle</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - </source>
        <translation>Attention! Vehicle sending failed - </translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehicle sent successfully...</translation>
    </message>
    <message>
        <source>Pedido %1 não encontrado na empresa %2.</source>
        <translation>Order %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Atenção, a operação </source>
        <translation>Attention, the operation </translation>
    </message>
    <message>
        <source> é do Ravex e a empresa não usa o Ravex no monitoramento.</source>
        <translation> belongs to Ravex and the company does not monitor with Ravex.</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>Order does not belong to the current company</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>Order already linked to a load manifest</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Order cancelled</translation>
    </message>
    <message>
        <source>A resposta aninha mais de %1 níveis.</source>
        <translation>The answer nests more than %1 levels.</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem viagem faturada para cancelar.</source>
        <translation>Attention, load manifest %1 has no billed trip to cancel.</translation>
    </message>
    <message>
        <source>Coleta limitada a %1 janelas de um dia; a próxima continua de %2.</source>
        <translation>Collection limited to %1 one-day windows; the next one goes on from %2.</translation>
    </message>
    <message>
        <source>Rotas não gravadas: %1</source>
        <translation>Routes not written: %1</translation>
    </message>
    <message>
        <source>Janela de %1 a %2</source>
        <translation>Window from %1 to %2</translation>
    </message>
    <message>
        <source>Rota %1 já coletada no romaneio %2; passada adiante.</source>
        <translation>Route %1 already collected in load manifest %2; passed over.</translation>
    </message>
    <message>
        <source>Distância inválida: %1</source>
        <translation>Invalid distance: %1</translation>
    </message>
    <message>
        <source>Número de pedido inválido: %1</source>
        <translation>Invalid order number: %1</translation>
    </message>
    <message>
        <source>Ordem de carregamento inválida: %1</source>
        <translation>Invalid loading order: %1</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada: nada a cancelar.</source>
        <translation>Attention, trip not sent: nothing to cancel.</translation>
    </message>
    <message>
        <source> O resultado é desconhecido: o serviço pode ter aplicado o pedido; confira no serviço antes de enviar de novo.</source>
        <translation> The outcome is unknown: the service may have applied the request; check in the service before sending it again.</translation>
    </message>
    <message>
        <source>Atenção! Viagem Faturada encontrada no Ravex sem id, verifique no console de integração</source>
        <translation>Attention! Billed trip found in Ravex without an id, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Entrega encontrada no Ravex sem id, verifique no console de integração</source>
        <translation>Attention! Delivery found in Ravex without an id, check the integration console</translation>
    </message>
    <message>
        <source> [... %1 caracteres omitidos, o texto inteiro está no log de integração ...] </source>
        <translation> [... %1 characters left out, the whole text is in the integration log ...] </translation>
    </message>
    <message>
        <source>resposta vazia (HTTP %1)</source>
        <translation>empty answer (HTTP %1)</translation>
    </message>
</context>
</TS>
