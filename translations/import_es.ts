<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Placa não Cadastrada para a Rota: </source>
        <translation>Placa no registrada para la ruta: </translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt *.TXT)</source>
        <translation>Archivos de texto (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!</source>
        <translation>¡No fue posible importar el archivo!</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>El archivo seleccionado no es válido. Encabezado con tamaño distinto de 90</translation>
    </message>
    <message>
        <source>O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>El archivo seleccionado no es un archivo de retorno. El encabezado no comienza con HEADER</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>¡No fue posible importar el archivo!&#xd;El archivo seleccionado no es válido. Encabezado con tamaño distinto de 90</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>¡No fue posible importar el archivo!&#xd;El archivo seleccionado no es un archivo de retorno. El encabezado no comienza con HEADER</translation>
    </message>
    <message>
        <source>o arquivo não está na codificação ANSI (Windows-1252) esperada.</source>
        <translation>el archivo no está en la codificación ANSI (Windows-1252) esperada.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>No fue posible abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>o campo %1 está vazio.</source>
        <translation>el campo %1 está vacío.</translation>
    </message>
    <message>
        <source>o campo %1 ("%2") não é um número.</source>
        <translation>el campo %1 ("%2") no es un número.</translation>
    </message>
    <message>
        <source>o campo %1 ("%2") não é um número inteiro.</source>
        <translation>el campo %1 ("%2") no es un número entero.</translation>
    </message>
    <message>
        <source>a data da rota ("%1") não é uma data válida (ano-mês-dia).</source>
        <translation>la fecha de la ruta ("%1") no es una fecha válida (año-mes-día).</translation>
    </message>
    <message>
        <source>o arquivo está vazio.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>Resposta de rotas Visilog inválida: %1</source>
        <translation>Respuesta de rutas Visilog inválida: %1</translation>
    </message>
    <message>
        <source>falta o campo %1.</source>
        <translation>falta el campo %1.</translation>
    </message>
    <message>
        <source>o campo %1 não é um número.</source>
        <translation>el campo %1 no es un número.</translation>
    </message>
    <message>
        <source>o campo %1 não é um número inteiro.</source>
        <translation>el campo %1 no es un número entero.</translation>
    </message>
    <message>
        <source>uma rota não é um objeto.</source>
        <translation>una ruta no es un objeto.</translation>
    </message>
    <message>
        <source>ROT_LISTPED não é uma lista.</source>
        <translation>ROT_LISTPED no es una lista.</translation>
    </message>
    <message>
        <source>um pedido não é um objeto.</source>
        <translation>un pedido no es un objeto.</translation>
    </message>
    <message>
        <source>a resposta não é uma lista de rotas.</source>
        <translation>la respuesta no es una lista de rutas.</translation>
    </message>
    <message>
        <source>Falha no serviço de rotas Visilog: %1</source>
        <translation>Falla en el servicio de rutas Visilog: %1</translation>
    </message>
    <message>
        <source>a descrição do serviço não declara a porta VisiLog_Rotas_PRO_WSSoap.</source>
        <translation>la descripción del servicio no declara el puerto VisiLog_Rotas_PRO_WSSoap.</translation>
    </message>
    <message>
        <source>A conta Visilog (Visilog/Conta) não é um número: %1</source>
        <translation>La cuenta Visilog (Visilog/Conta) no es un número: %1</translation>
    </message>
    <message>
        <source>a resposta não é um documento SOAP.</source>
        <translation>la respuesta no es un documento SOAP.</translation>
    </message>
    <message>
        <source>a resposta não traz o resultado %1.</source>
        <translation>la respuesta no trae el resultado %1.</translation>
    </message>
    <message>
        <source>Não foi configurado a Categoria de Viagem no Parametros de Vendas.</source>
        <translation>No se configuró la Categoría de Viaje en los Parámetros de Ventas.</translation>
    </message>
    <message>
        <source>O proprietário do veículo da placa %1 não foi encontrado.</source>
        <translation>No se encontró el propietario del vehículo de placa %1.</translation>
    </message>
    <message>
        <source>Não Existe nenhuma Fornecedor vinculados a Empresa.</source>
        <translation>No existe ningún proveedor vinculado a la empresa.</translation>
    </message>
    <message>
        <source>O layout de exportação da empresa %1 (%2) não importa arquivos de retorno.</source>
        <translation>El layout de exportación de la empresa %1 (%2) no importa archivos de retorno.</translation>
    </message>
    <message>
        <source>Não foi Encontrada rotas Ativas nesse Período!</source>
        <translation>¡No se encontraron rutas activas en este período!</translation>
    </message>
    <message>
        <source>Linha %1: o pedido %2 não pertence a nenhuma rota (número de rota 0).</source>
        <translation>Línea %1: el pedido %2 no pertenece a ninguna ruta (número de ruta 0).</translation>
    </message>
    <message>
        <source>Atenção, todos os pedidos devem ter o mesmo idRoute.</source>
        <translation>Atención, todos los pedidos deben tener el mismo idRoute.</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>¡Archivo importado con éxito!</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>¡Los pedidos listados no fueron importados, existe(n) inconsistencia(s) en los datos! Por favor verifique.</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>No fue posible importar el archivo. Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>O pedido não é da empresa selecionada.</source>
        <translation>El pedido no es de la empresa seleccionada.</translation>
    </message>
    <message>
        <source>O pedido já está vinculado ao romaneio </source>
        <translation>El pedido ya está vinculado al romaneo </translation>
    </message>
    <message>
        <source>O pedido está cancelado ou reprovado.</source>
        <translation>El pedido está cancelado o rechazado.</translation>
    </message>
    <message>
        <source>Veículo não cadastrado.</source>
        <translation>Vehículo no registrado.</translation>
    </message>
    <message>
        <source>%1, linha %2, coluna %3: %4</source>
        <translation>%1, línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>Arquivo de retorno</source>
        <translation>Archivo de retorno</translation>
    </message>
    <message>
        <source>A coleta de rotas do monitoramento de viagens ainda não está disponível nesta versão.</source>
        <translation>La recolección de rutas del monitoreo de viajes aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Importação Pathfind Inconsistências</source>
        <translation>Importación Pathfind Inconsistencias</translation>
    </message>
    <message>
        <source>Importação Roadnet Inconsistências</source>
        <translation>Importación Roadnet Inconsistencias</translation>
    </message>
    <message>
        <source>Importação de Rotas Visilog</source>
        <translation>Importación de Rutas Visilog</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Deseja Confirmar o Processo de Retorno?</source>
        <translation>¿Desea confirmar el proceso de retorno?</translation>
    </message>
    <message>
        <source>Atenção! Selecione a empresa que deseja fazer a importação.</source>
        <translation>¡Atención! Seleccione la empresa que desea importar.</translation>
    </message>
    <message>
        <source>número de entregas</source>
        <translation>número de entregas</translation>
    </message>
    <message>
        <source>distância da rota</source>
        <translation>distancia de la ruta</translation>
    </message>
    <message>
        <source>valor do pedágio</source>
        <translation>valor del peaje</translation>
    </message>
    <message>
        <source>ordem de carregamento</source>
        <translation>orden de carga</translation>
    </message>
    <message>
        <source>código do cliente</source>
        <translation>código del cliente</translation>
    </message>
    <message>
        <source>número do pedido</source>
        <translation>número del pedido</translation>
    </message>
    <message>
        <source>data da rota</source>
        <translation>fecha de la ruta</translation>
    </message>
    <message>
        <source>número da rota</source>
        <translation>número de la ruta</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: não é um arquivo comum.</source>
        <translation>No fue posible abrir el archivo %1: no es un archivo común.</translation>
    </message>
    <message>
        <source>O arquivo %1 tem mais de %2 bytes, o tamanho máximo aceito.</source>
        <translation>El archivo %1 tiene más de %2 bytes, el tamaño máximo aceptado.</translation>
    </message>
    <message>
        <source>o campo %1 ("%2") está fora do intervalo de %3 a %4.</source>
        <translation>el campo %1 ("%2") está fuera del intervalo de %3 a %4.</translation>
    </message>
    <message>
        <source>o campo PED_ROTA_SEQ (%1) dá uma ordem de carregamento fora do intervalo de %2 a %3.</source>
        <translation>el campo PED_ROTA_SEQ (%1) da un orden de carga fuera del intervalo de %2 a %3.</translation>
    </message>
    <message>
        <source>A resposta do serviço de rotas Visilog não é um documento bem formado (linha %1, coluna %2): %3</source>
        <translation>La respuesta del servicio de rutas Visilog no es un documento bien formado (línea %1, columna %2): %3</translation>
    </message>
    <message>
        <source>O layout de exportação da empresa %1 (%2) não importa as rotas Visilog.</source>
        <translation>El layout de exportación de la empresa %1 (%2) no importa las rutas Visilog.</translation>
    </message>
    <message>
        <source>A importação foi gravada, mas o arquivo não foi guardado no seu registro: %1</source>
        <translation>La importación fue grabada, pero el archivo no se guardó en su registro: %1</translation>
    </message>
    <message>
        <source>A importação foi gravada, mas a ordem dos pedidos nos romaneios não foi ajustada: %1</source>
        <translation>La importación fue grabada, pero el orden de los pedidos en los romaneos no fue ajustado: %1</translation>
    </message>
    <message>
        <source>Importando rotas...</source>
        <translation>Importando rutas...</translation>
    </message>
</context>
</TS>
