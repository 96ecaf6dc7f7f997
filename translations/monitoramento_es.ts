<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Atención, recurso de login no configurado en la Consola de Integración</translation>
    </message>
    <message>
        <source>Atenção, recurso </source>
        <translation>Atención, recurso </translation>
    </message>
    <message>
        <source> não parametrizado na API </source>
        <translation> no configurado en la API </translation>
    </message>
    <message>
        <source>, verifique no console de Integração.</source>
        <translation>, verifique en la consola de Integración.</translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error al ejecutar </translation>
    </message>
    <message>
        <source>Endereço inválido: </source>
        <translation>Dirección inválida: </translation>
    </message>
    <message>
        <source>A resposta não é um objeto JSON.</source>
        <translation>La respuesta no es un objeto JSON.</translation>
    </message>
    <message>
        <source>Atenção! Confirma o cancelamento?!</source>
        <translation>¡Atención! ¿Confirma la cancelación?</translation>
    </message>
    <message>
        <source>Operação ainda não disponível nesta versão: </source>
        <translation>Operación aún no disponible en esta versión: </translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Integración Monitoreo de Viajes..</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Enviando Carga de los Pedidos</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - </source>
        <translation>¡Atención! Falla en la Confirmación de la Carga de Pedidos - </translation>
    </message>
    <message>
        <source>, verique no console de integração</source>
        <translation>, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Carga de Pedidos confirmada</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Enviando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - </source>
        <translation>¡Atención! Falla en la Liberación del Viaje - </translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Liberación de Viaje enviada, use el botón Resuelve para verificar si el sistema de monitoreo Liberó el Viaje</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Consultando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Proceso de Liberación de Viaje pendiente en Pathfind</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Proceso de Liberación de Viaje Concluido</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - </source>
        <translation>¡Atención! Falla en la Cancelación de la Liberación del Viaje - </translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Liberación de Viaje Cancelada</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>¡Atención viaje no liberado!</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>¡Atención Viaje Agendado, use la opción resuelve!</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Atención, Viaje Cancelado</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Atención, viaje no enviado, use el botón Envía</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Viaje Liberado</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Atención Viaje Cancelado</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Viaje en Liberación, use la opción Resuelve</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>¡Atención Viaje Enviado!</translation>
    </message>
    <message>
        <source>Atenção, pedido </source>
        <translation>Atención, pedido </translation>
    </message>
    <message>
        <source> não possui id de monitoramento informado </source>
        <translation> no tiene id de monitoreo informado </translation>
    </message>
    <message>
        <source> não possui poi de monitoramento informado </source>
        <translation> no tiene poi de monitoreo informado </translation>
    </message>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, API de comunicación con el sistema de monitoreo no configurada. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, Código PGR Estándar para comunicación con el sistema de monitoreo no configurado. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Integración Monitoreo de Viajes</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Manifiesto:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Transportista:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source> Progresso </source>
        <translation> Progreso </translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resuelve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Envía Carga</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Procesa Retorno</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancelar Rutas</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Envía Pedidos</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 não pertence à empresa %2.</source>
        <translation>Atención, el manifiesto %1 no pertenece a la empresa %2.</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem veículo cadastrado.</source>
        <translation>Atención, manifiesto %1 sin vehículo registrado.</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem pedidos.</source>
        <translation>Atención, manifiesto %1 sin pedidos.</translation>
    </message>
    <message>
        <source>Configuração "%1" inválida no arquivo %2: "%3" não tem três dígitos.</source>
        <translation>Configuración "%1" inválida en el archivo %2: "%3" no tiene tres dígitos.</translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Buscando vehículo</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - </source>
        <translation>¡Atención! Fallo en la búsqueda de vehículo - </translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehículo encontrado, iniciando actualización del vehículo</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehículo no encontrado, iniciando inclusión del vehículo</translation>
    </message>
    <message>
        <source>Enviando veículo</source>
        <translation>Enviando vehículo</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Veículo - </source>
        <translation>¡Atención! Fallo en el envío de vehículo - </translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>¡Vehículo enviado con éxito!</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Buscando conductor</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - </source>
        <translation>¡Atención! Fallo en la búsqueda de conductor - </translation>
    </message>
    <message>
        <source>Motorista encontrado, iniciando atualização do motorista</source>
        <translation>Conductor encontrado, iniciando actualización del conductor</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Conductor no encontrado, iniciando inclusión del conductor</translation>
    </message>
    <message>
        <source>Enviando Motorista</source>
        <translation>Enviando conductor</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - </source>
        <translation>¡Atención! Fallo en el envío del conductor - </translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>¡Conductor enviado con éxito!</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Buscando ayudante</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - </source>
        <translation>¡Atención! Fallo en la búsqueda del ayudante - </translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Ayudante encontrado, iniciando actualización del ayudante</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Ayudante no encontrado, iniciando inclusión del ayudante</translation>
    </message>
    <message>
        <source>Enviando ajudante</source>
        <translation>Enviando ayudante</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ajudante - </source>
        <translation>¡Atención! Fallo en el envío del ayudante - </translation>
    </message>
    <message>
        <source>Ajudante enviado com sucesso!</source>
        <translation>¡Ayudante enviado con éxito!</translation>
    </message>
    <message>
        <source>Buscando Transportador</source>
        <translation>Buscando transportista</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Transportador - </source>
        <translation>¡Atención! Fallo en la búsqueda del transportista - </translation>
    </message>
    <message>
        <source>Transportador encontrado</source>
        <translation>Transportista encontrado</translation>
    </message>
    <message>
        <source>Transportador não encontrado, iniciando inclusão do transportador</source>
        <translation>Transportista no encontrado, iniciando inclusión del transportista</translation>
    </message>
    <message>
        <source>Enviando Transportador</source>
        <translation>Enviando transportista</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Transportador - </source>
        <translation>¡Atención! Fallo en el envío del transportista - </translation>
    </message>
    <message>
        <source>Transportador enviado com sucesso!</source>
        <translation>¡Transportista enviado con éxito!</translation>
    </message>
    <message>
        <source>Falha! </source>
        <translation>¡Fallo! </translation>
    </message>
    <message>
        <source>Código Trafegus inválido: </source>
        <translation>Código Trafegus inválido: </translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Enviando viaje</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - </source>
        <translation>¡Atención! Fallo en el envío del viaje - </translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>¡Viaje enviado con éxito!</translation>
    </message>
    <message>
        <source>Efetivando Viagem</source>
        <translation>Efectuando viaje</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucesso!</source>
        <translation>¡Viaje efectuado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - </source>
        <translation>¡Atención! Fallo en la efectuación del viaje - </translation>
    </message>
    <message>
        <source>CancelarViagem</source>
        <translation>Cancelar viaje</translation>
    </message>
    <message>
        <source>Viagem Cancelada com sucesso!</source>
        <translation>¡Viaje cancelado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no cancelamento da viagem - </source>
        <translation>¡Atención! Fallo en la cancelación del viaje - </translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Localizando rutas</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas - </source>
        <translation>¡Atención! Falla en la actualización de rutas - </translation>
    </message>
    <message>
        <source>, verifique no console de integração</source>
        <translation>, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>Ninguna ruta disponible...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Rutas encontradas</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Iniciando ruta</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>¡Atención! Vehículo no registrado, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Roteirização id: </source>
        <translation>Ruta id: </translation>
    </message>
    <message>
        <source> concluída...</source>
        <translation> concluida...</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Localizando ítems de rutas...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - </source>
        <translation>¡Atención! Falla en la actualización de ítems de rutas - </translation>
    </message>
    <message>
        <source>Atenção, rota roteirizada %1 não encontrada na empresa %2.</source>
        <translation>Atención, ruta %1 no encontrada en la empresa %2.</translation>
    </message>
    <message>
        <source>Cancelando Rota...</source>
        <translation>Cancelando ruta...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Roteirização - </source>
        <translation>¡Atención! Falla en la cancelación de la ruta - </translation>
    </message>
    <message>
        <source>Cancelando Pedidos...</source>
        <translation>Cancelando pedidos...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Veículo - </source>
        <translation>¡Atención! Falla en la actualización del vehículo - </translation>
    </message>
    <message>
        <source>Roteirização Cancelada com sucesso...</source>
        <translation>Ruta cancelada con éxito...</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem viagem faturada para enviar.</source>
        <translation>Atención, romaneio %1 sin viaje facturado para enviar.</translation>
    </message>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>El viaje ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Enviando facturas</translation>
    </message>
    <message>
        <source>Localizando Entrega: </source>
        <translation>Localizando entrega: </translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Enviando entrega</translation>
    </message>
    <message>
        <source>Entrega do pedido: </source>
        <translation>Entrega del pedido: </translation>
    </message>
    <message>
        <source> já está integrado com Ravex</source>
        <translation> ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Entrega já está integrado com Ravex</source>
        <translation>La entrega ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: </source>
        <translation>Factura documento: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Serie: </translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Verificando ítems pendientes de factura integrada</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Facturas concluidas</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: </source>
        <translation>Ítem de factura: </translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Localizando viaje facturado</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - </source>
        <translation>¡Atención! Falla al localizar el viaje facturado - </translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Viaje facturado no encontrado</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Viaje facturado encontrado</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Enviando viaje facturado</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - </source>
        <translation>¡Atención! Falla en el envío del viaje facturado - </translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Viaje facturado enviado con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - </source>
        <translation>¡Atención! Falla al localizar la entrega - </translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Entrega no encontrada</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Entrega encontrada</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - </source>
        <translation>¡Atención! Falla en el envío de la entrega - </translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Entrega enviada con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Nota Fiscal - </source>
        <translation>¡Atención! Falla en el envío de la factura - </translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Factura enviada con éxito</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Enviando ítems de la factura</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - </source>
        <translation>¡Atención! Falla en el envío de ítems de la factura - </translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Ítems de la factura enviados con éxito...</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelando viaje facturado</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - </source>
        <translation>¡Atención! Falla en la cancelación del viaje facturado - </translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Viaje facturado cancelado con éxito</translation>
    </message>
    <message>
        <source>Pedido integrado com sucesso...</source>
        <translation>Pedido integrado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Enviando tipo de cliente...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - </source>
        <translation>¡Atención! Falla en el envío del grupo de referencia - </translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Tipo de cliente enviado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Enviando punto de referencia...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - </source>
        <translation>¡Atención! Falla en el envío del punto de referencia - </translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Punto de referencia enviado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Produto: </source>
        <translation>Enviando producto: </translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - </source>
        <translation>¡Atención! Falla en el envío del producto - </translation>
    </message>
    <message>
        <source>Produto: </source>
        <translation>Producto: </translation>
    </message>
    <message>
        <source> enviado com sucesso!</source>
        <translation> enviado con éxito!</translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Enviando pedido</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - </source>
        <translation>¡Atención! Falla en el envío del pedido - </translation>
    </message>
    <message>
        <source>Enviando Item: </source>
        <translation>Enviando ítem: </translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - </source>
        <translation>¡Atención! Falla en el envío de ítems del pedido - </translation>
    </message>
    <message>
        <source>Itens do Pedido: </source>
        <translation>Ítems del pedido: </translation>
    </message>
    <message>
        <source> enviado com sucesso...</source>
        <translation> enviado con éxito...</translation>
    </message>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehículo %1 no encontrado.</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Transportadora no encontrada</translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Enviando tipo de vehículo...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - </source>
        <translation>¡Atención! Falla en el envío del tipo de vehículo - </translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Tipo de vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Localizando transportadora...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - </source>
        <translation>¡Atención! Falla en la consulta de la transportadora - </translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Actualización de transportadora enviada con éxito...</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Enviando vehículo</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - </source>
        <translation>¡Atención! Falla en el envío del vehículo - </translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Pedido %1 não encontrado na empresa %2.</source>
        <translation>Pedido %1 no encontrado en la empresa %2.</translation>
    </message>
    <message>
        <source>Atenção, a operação </source>
        <translation>Atención, la operación </translation>
    </message>
    <message>
        <source> é do Ravex e a empresa não usa o Ravex no monitoramento.</source>
        <translation> es de Ravex y la empresa no usa Ravex en el monitoreo.</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>El pedido no es de la empresa actual</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>El pedido ya está vinculado a un romaneio</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Pedido cancelado</translation>
    </message>
    <message>
        <source>A resposta aninha mais de %1 níveis.</source>
        <translation>La respuesta anida más de %1 niveles.</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem viagem faturada para cancelar.</source>
        <translation>Atención, el romaneio %1 no tiene viaje facturado para cancelar.</translation>
    </message>
    <message>
        <source>Coleta limitada a %1 janelas de um dia; a próxima continua de %2.</source>
        <translation>Recogida limitada a %1 ventanas de un día; la próxima sigue desde %2.</translation>
    </message>
    <message>
        <source>Rotas não gravadas: %1</source>
        <translation>Rutas no grabadas: %1</translation>
    </message>
    <message>
        <source>Janela de %1 a %2</source>
        <translation>Ventana de %1 a %2</translation>
    </message>
    <message>
        <source>Rota %1 já coletada no romaneio %2; passada adiante.</source>
        <translation>Ruta %1 ya recogida en el romaneio %2; se pasa a la siguiente.</translation>
    </message>
    <message>
        <source>Distância inválida: %1</source>
        <translation>Distancia inválida: %1</translation>
    </message>
    <message>
        <source>Número de pedido inválido: %1</source>
        <translation>Número de pedido inválido: %1</translation>
    </message>
    <message>
        <source>Ordem de carregamento inválida: %1</source>
        <translation>Orden de carga inválido: %1</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada: nada a cancelar.</source>
        <translation>Atención, viaje no enviado: nada que cancelar.</translation>
    </message>
    <message>
        <source> O resultado é desconhecido: o serviço pode ter aplicado o pedido; confira no serviço antes de enviar de novo.</source>
        <translation> El resultado es desconocido: el servicio puede haber aplicado el pedido; compruébelo en el servicio antes de enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>Atenção! Viagem Faturada encontrada no Ravex sem id, verifique no console de integração</source>
        <translation>¡Atención! Viaje facturado encontrado en Ravex sin id, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Entrega encontrada no Ravex sem id, verifique no console de integração</source>
        <translation>¡Atención! Entrega encontrada en Ravex sin id, verifique en la consola de integración</translation>
    </message>
    <message>
        <source> [... %1 caracteres omitidos, o texto inteiro está no log de integração ...] </source>
        <translation> [... %1 caracteres omitidos, el texto completo está en el registro de integración ...] </translation>
    </message>
    <message>
        <source>resposta vazia (HTTP %1)</source>
        <translation>respuesta vacía (HTTP %1)</translation>
    </message>
</context>
</TS>
