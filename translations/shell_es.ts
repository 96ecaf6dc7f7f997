<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>O servidor de banco de dados não tem o papel %1.</source>
        <translation>El servidor de base de datos no tiene el rol %1.</translation>
    </message>
    <message>
        <source>Configuração &quot;%1&quot; ausente: arquivo de configuração não encontrado: %2</source>
        <translation>Configuración &quot;%1&quot; ausente: archivo de configuración no encontrado: %2</translation>
    </message>
    <message>
        <source>Configuração &quot;%1&quot; ausente no arquivo %2.</source>
        <translation>Configuración &quot;%1&quot; ausente en el archivo %2.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la cuadrícula</translation>
    </message>
    <message>
        <source>Console não disponível.</source>
        <translation>Consola no disponible.</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato no válido!</translation>
    </message>
    <message>
        <source>O grid tem %1 linhas e o formato %2 aceita no máximo %3 linhas por planilha. Nada foi gravado.</source>
        <translation>La cuadrícula tiene %1 filas y el formato %2 acepta como máximo %3 filas por hoja. No se grabó nada.</translation>
    </message>
    <message>
        <source>O grid tem %1 colunas e o formato %2 aceita no máximo %3 colunas por planilha. Nada foi gravado.</source>
        <translation>La cuadrícula tiene %1 columnas y el formato %2 acepta como máximo %3 columnas por hoja. No se grabó nada.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No se pudo grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>sem memória para montar a planilha</source>
        <translation>sin memoria para armar la hoja de cálculo</translation>
    </message>
    <message>
        <source>Não foi possível imprimir em %1</source>
        <translation>No se pudo imprimir en %1</translation>
    </message>
    <message>
        <source>Coluna não encontrada no grid: %1</source>
        <translation>Columna no encontrada en la cuadrícula: %1</translation>
    </message>
    <message>
        <source>Empresa %1 não cadastrada.</source>
        <translation>Empresa %1 no registrada.</translation>
    </message>
    <message>
        <source>Sem permissão para trabalhar com a empresa %1.</source>
        <translation>Sin permiso para trabajar con la empresa %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Korva ERP - Integração Roteirização</source>
        <translation>Korva ERP - Integración de ruteo</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Redirecionamentos demais (mais de %1).</source>
        <translation>Demasiadas redirecciones (más de %1).</translation>
    </message>
    <message>
        <source>Redirecionamento recusado para um endereço não seguro (%1://%2).</source>
        <translation>Redirección rechazada hacia una dirección no segura (%1://%2).</translation>
    </message>
    <message>
        <source>Redirecionamento recusado: as credenciais da requisição não são enviadas a outro servidor (%1).</source>
        <translation>Redirección rechazada: las credenciales de la solicitud no se envían a otro servidor (%1).</translation>
    </message>
    <message>
        <source>Arquivo ou diretório inexistente</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Permissão negada</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Não é um diretório</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>É um diretório</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>O arquivo já existe</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Não há espaço livre no dispositivo</source>
        <translation>No queda espacio libre en el dispositivo</translation>
    </message>
    <message>
        <source>Cota de disco excedida</source>
        <translation>Cuota de disco excedida</translation>
    </message>
    <message>
        <source>Sistema de arquivos somente para leitura</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Arquivos abertos demais</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Nome de arquivo longo demais</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Erro de entrada/saída</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Operação não permitida</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Conexão recusada</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Conexão interrompida pelo servidor</source>
        <translation>Conexión interrumpida por el servidor</translation>
    </message>
    <message>
        <source>Tempo de conexão esgotado</source>
        <translation>Tiempo de conexión agotado</translation>
    </message>
    <message>
        <source>Rede inacessível</source>
        <translation>Red inaccesible</translation>
    </message>
    <message>
        <source>Servidor inacessível</source>
        <translation>Servidor inaccesible</translation>
    </message>
    <message>
        <source>Não foi possível encontrar o servidor pelo nome</source>
        <translation>No se pudo encontrar el servidor por su nombre</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor</source>
        <translation>No se pudo conectar al servidor</translation>
    </message>
    <message>
        <source>O servidor não respondeu nada</source>
        <translation>El servidor no respondió nada</translation>
    </message>
    <message>
        <source>Tempo limite esgotado</source>
        <translation>Tiempo límite agotado</translation>
    </message>
    <message>
        <source>Falha ao receber dados do servidor</source>
        <translation>Error al recibir datos del servidor</translation>
    </message>
    <message>
        <source>Falha ao enviar dados ao servidor</source>
        <translation>Error al enviar datos al servidor</translation>
    </message>
    <message>
        <source>A resposta chegou incompleta</source>
        <translation>La respuesta llegó incompleta</translation>
    </message>
    <message>
        <source>Resposta inválida do servidor</source>
        <translation>Respuesta no válida del servidor</translation>
    </message>
    <message>
        <source>Protocolo não suportado</source>
        <translation>Protocolo no soportado</translation>
    </message>
    <message>
        <source>Endereço inválido</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Falha na conexão segura (TLS)</source>
        <translation>Error en la conexión segura (TLS)</translation>
    </message>
    <message>
        <source>O certificado do servidor não foi aceito</source>
        <translation>El certificado del servidor no fue aceptado</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: não é um arquivo comum.</source>
        <translation>No fue posible grabar el archivo %1: no es un archivo común.</translation>
    </message>
    <message>
        <source>endereço do serviço de rotas do Visilog</source>
        <translation>dirección del servicio de rutas de Visilog</translation>
    </message>
    <message>
        <source>espaço de nomes XML do serviço de rotas</source>
        <translation>espacio de nombres XML del servicio de rutas</translation>
    </message>
    <message>
        <source>conta da instalação no Visilog</source>
        <translation>cuenta de la instalación en Visilog</translation>
    </message>
    <message>
        <source>local da instalação no Visilog</source>
        <translation>local de la instalación en Visilog</translation>
    </message>
    <message>
        <source>tempo limite de leitura do serviço de rotas, em milissegundos (padrão 30000)</source>
        <translation>tiempo límite de lectura del servicio de rutas, en milisegundos (por defecto 30000)</translation>
    </message>
    <message>
        <source>código de aplicação da instalação, enviado como X-App-Trafegus</source>
        <translation>código de aplicación de la instalación, enviado como X-App-Trafegus</translation>
    </message>
    <message>
        <source>endereço XYZ do servidor de tiles dos mapas, com {z}, {x} e {y}</source>
        <translation>dirección XYZ del servidor de teselas de los mapas, con {z}, {x} y {y}</translation>
    </message>
    <message>
        <source>atribuição do servidor de tiles, escrita no canto do mapa</source>
        <translation>atribución del servidor de teselas, escrita en la esquina del mapa</translation>
    </message>
    <message>
        <source>clientes consultados ao mesmo tempo no gerenciador de documentos eletrônicos (padrão 4)</source>
        <translation>clientes consultados a la vez en el gestor de documentos electrónicos (por defecto 4)</translation>
    </message>
    <message>
        <source>não é mais lida: o papel KORVA_USER é habilitado por pertencimento, sem senha</source>
        <translation>ya no se lee: el rol KORVA_USER se habilita por pertenencia, sin contraseña</translation>
    </message>
    <message>
        <source>um endereço http:// ou https://</source>
        <translation>una dirección http:// o https://</translation>
    </message>
    <message>
        <source>um número inteiro de %1 a %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>%1 dígitos</source>
        <translation>%1 dígitos</translation>
    </message>
    <message>
        <source>ignorada</source>
        <translation>ignorada</translation>
    </message>
    <message>
        <source>um texto</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>Arquivo de configuração %1, linha %2: %3</source>
        <translation>Archivo de configuración %1, línea %2: %3</translation>
    </message>
    <message>
        <source>grupo mal formado: %1</source>
        <translation>grupo mal formado: %1</translation>
    </message>
    <message>
        <source>linha sem &quot;chave=valor&quot;: %1</source>
        <translation>línea sin &quot;clave=valor&quot;: %1</translation>
    </message>
    <message>
        <source>configuração desconhecida &quot;%1&quot;</source>
        <translation>configuración desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>valor inválido de &quot;%1&quot;: &quot;%2&quot; (esperado %3)</source>
        <translation>valor inválido de &quot;%1&quot;: &quot;%2&quot; (se espera %3)</translation>
    </message>
    <message>
        <source>Arquivo de configuração %1 não pode ser lido: %2</source>
        <translation>El archivo de configuración %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>Não foi possível travar o arquivo da execução: %1</source>
        <translation>No fue posible bloquear el archivo de la ejecución: %1</translation>
    </message>
    <message>
        <source>O banco de dados não tem arquivo para a trava da execução.</source>
        <translation>La base de datos no tiene archivo para el bloqueo de la ejecución.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo de trava %1: %2</source>
        <translation>No fue posible abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>Outra execução de %1 para a empresa %2 está em andamento.</source>
        <translation>Otra ejecución de %1 para la empresa %2 está en curso.</translation>
    </message>
</context>
</TS>
