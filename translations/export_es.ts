<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Não foi possível gerar o arquivo de remessa para %1! &#xd;Ocorreu o seguinte erro: %2</source>
        <translation>No se pudo generar el archivo de remesa para %1! &#xd;Ocurrió el siguiente error: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>No se pudo crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Gerando arquivo %1...</source>
        <translation>Generando archivo %1...</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>clientes</translation>
    </message>
    <message>
        <source>produtos</source>
        <translation>productos</translation>
    </message>
    <message>
        <source>pedidos</source>
        <translation>pedidos</translation>
    </message>
    <message>
        <source>veículos</source>
        <translation>vehículos</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
    <message>
        <source>Arquivos gerados com sucesso!</source>
        <translation>¡Archivos generados con éxito!</translation>
    </message>
    <message>
        <source>Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?</source>
        <translation>¿Confirma la generación de los archivos de ruteo de remesa para los pedidos seleccionados?</translation>
    </message>
    <message>
        <source>Confima a geração dos Arquivos de Remessa para os pedidos selecionados?</source>
        <translation>¿Confirma la generación de los archivos de remesa para los pedidos seleccionados?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario configurar la &quot;Ruta Archivo Exportación&quot; en los Parámetros de Venta, pestaña &quot;Ruteo&quot;. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un pedido. Por favor verifique.</translation>
    </message>
    <message>
        <source>O envio de pedidos ao monitoramento de viagens ainda não está disponível nesta versão.</source>
        <translation>El envío de pedidos al monitoreo de viajes aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Gerando Arquivo %1...</source>
        <translation>Generando Archivo %1...</translation>
    </message>
    <message>
        <source>Erro ao Salvar o arquivo no caminho %1</source>
        <translation>Error al Guardar el archivo en la ruta %1</translation>
    </message>
    <message>
        <source>Entrada de outro tipo no arquivo.</source>
        <translation>Entrada de otro tipo en el archivo.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Razão social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Nome fantasia</source>
        <translation>Nombre comercial</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>%1 não é um diretório</source>
        <translation>%1 no es un directorio</translation>
    </message>
    <message>
        <source>sem permissão de gravação em %1</source>
        <translation>sin permiso de escritura en %1</translation>
    </message>
    <message>
        <source>Caminho de exportação não configurado: nenhum arquivo é gerado.</source>
        <translation>Ruta de exportación no configurada: no se genera ningún archivo.</translation>
    </message>
    <message>
        <source>Configure o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;.</source>
        <translation>Configure la &quot;Ruta del archivo de exportación&quot; en los Parámetros de Venta, pestaña &quot;Ruteo&quot;.</translation>
    </message>
    <message>
        <source>Não é possível gravar no diretório de exportação %1: %2</source>
        <translation>No es posible escribir en el directorio de exportación %1: %2</translation>
    </message>
    <message>
        <source>Crie o diretório ou dê ao usuário permissão de gravação nele.</source>
        <translation>Cree el directorio o dé al usuario permiso de escritura en él.</translation>
    </message>
    <message>
        <source>%1 com %2 caracteres é cortado em %3 no arquivo: &quot;%4&quot;</source>
        <translation>%1 con %2 caracteres se corta en %3 en el archivo: &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Abrevie o texto no cadastro para até %1 caracteres.</source>
        <translation>Abrevie el texto en el registro a %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>%1 tem caracteres que o arquivo grava como &quot;?&quot;: %2</source>
        <translation>%1 tiene caracteres que el archivo escribe como &quot;?&quot;: %2</translation>
    </message>
    <message>
        <source>Troque esses caracteres no cadastro.</source>
        <translation>Reemplace esos caracteres en el registro.</translation>
    </message>
    <message>
        <source>Pedido sem data de entrega: a data prevista de operação vai vazia.</source>
        <translation>Pedido sin fecha de entrega: la fecha prevista de operación va vacía.</translation>
    </message>
    <message>
        <source>Informe a data de entrega do pedido.</source>
        <translation>Informe la fecha de entrega del pedido.</translation>
    </message>
    <message>
        <source>Pedido sem data de entrega: o arquivo leva a data de emissão.</source>
        <translation>Pedido sin fecha de entrega: el archivo lleva la fecha de emisión.</translation>
    </message>
    <message>
        <source>Cliente bloqueado na SEFAZ pela consulta de hoje: a consulta da exportação desmarca o pedido.</source>
        <translation>Cliente bloqueado en la SEFAZ por la consulta de hoy: la consulta de la exportación desmarca el pedido.</translation>
    </message>
    <message>
        <source>Regularize a inscrição do cliente na SEFAZ ou desmarque o pedido.</source>
        <translation>Regularice la inscripción del cliente en la SEFAZ o desmarque el pedido.</translation>
    </message>
    <message>
        <source>Pedido sem itens: não vai ao arquivo de pedidos, mas fica registrado como enviado.</source>
        <translation>Pedido sin ítems: no va al archivo de pedidos, pero queda registrado como enviado.</translation>
    </message>
    <message>
        <source>Inclua os itens do pedido ou desmarque-o.</source>
        <translation>Incluya los ítems del pedido o desmárquelo.</translation>
    </message>
    <message>
        <source>Item %1 pesado sem peso médio (do estoque e do produto): a geração dos pedidos falha.</source>
        <translation>Ítem %1 pesado sin peso medio (del stock y del producto): la generación de los pedidos falla.</translation>
    </message>
    <message>
        <source>Informe o peso médio de estoque do item ou o peso líquido do produto.</source>
        <translation>Informe el peso medio de stock del ítem o el peso neto del producto.</translation>
    </message>
    <message>
        <source>Entrega no exterior ou sem estado (&quot;%1&quot;): o cliente fica fora do arquivo de clientes.</source>
        <translation>Entrega en el exterior o sin estado (&quot;%1&quot;): el cliente queda fuera del archivo de clientes.</translation>
    </message>
    <message>
        <source>Informe o estado do endereço de entrega.</source>
        <translation>Informe el estado de la dirección de entrega.</translation>
    </message>
    <message>
        <source>Cliente ou local de entrega sem coordenadas: o roteirizador o localiza pelo endereço.</source>
        <translation>Cliente o lugar de entrega sin coordenadas: el ruteador lo localiza por la dirección.</translation>
    </message>
    <message>
        <source>Informe a latitude e a longitude do cliente ou do local de entrega.</source>
        <translation>Informe la latitud y la longitud del cliente o del lugar de entrega.</translation>
    </message>
    <message>
        <source>Atenção! Os pedidos do Ravex 2.0 são enviados pelo monitoramento de viagens, não por arquivos.</source>
        <translation>¡Atención! Los pedidos de Ravex 2.0 se envían por el monitoreo de viajes, no por archivos.</translation>
    </message>
    <message>
        <source>Validando pedidos...</source>
        <translation>Validando pedidos...</translation>
    </message>
    <message>
        <source>Nenhum pedido pendente no período.</source>
        <translation>Ningún pedido pendiente en el período.</translation>
    </message>
    <message>
        <source>Nenhum pedido enviado no período.</source>
        <translation>Ningún pedido enviado en el período.</translation>
    </message>
    <message>
        <source>Pedidos enviados por outra exportação enquanto esta aguardava: %1</source>
        <translation>Pedidos enviados por otra exportación mientras esta esperaba: %1</translation>
    </message>
</context>
</TS>
