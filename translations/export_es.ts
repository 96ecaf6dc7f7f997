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
        <source>O Arquivo informado já existe. &#xd;
Deseja sobrescrever o arquivo existente?</source>
        <translation>El Archivo informado ya existe. &#xd;
¿Desea sobrescribir el archivo existente?</translation>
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
        <source>Atenção! Os pedidos do Ravex 2.0 são enviados pelo monitoramento de viagens, não por arquivos.</source>
        <translation>¡Atención! Los pedidos de Ravex 2.0 se envían por el monitoreo de viajes, no por archivos.</translation>
    </message>
</context>
</TS>
