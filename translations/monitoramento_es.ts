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
</context>
</TS>
