<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>O servidor de banco de dados não tem o papel %1.</source>
        <translation>The database server has no role %1.</translation>
    </message>
    <message>
        <source>Configuração &quot;%1&quot; ausente: arquivo de configuração não encontrado: %2</source>
        <translation>Setting &quot;%1&quot; missing: settings file not found: %2</translation>
    </message>
    <message>
        <source>Configuração &quot;%1&quot; ausente no arquivo %2.</source>
        <translation>Setting &quot;%1&quot; missing in the file %2.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <source>Console não disponível.</source>
        <translation>Console not available.</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
    <message>
        <source>O grid tem %1 linhas e o formato %2 aceita no máximo %3 linhas por planilha. Nada foi gravado.</source>
        <translation>The grid has %1 rows and the %2 format takes at most %3 rows per sheet. Nothing was written.</translation>
    </message>
    <message>
        <source>O grid tem %1 colunas e o formato %2 aceita no máximo %3 colunas por planilha. Nada foi gravado.</source>
        <translation>The grid has %1 columns and the %2 format takes at most %3 columns per sheet. Nothing was written.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>sem memória para montar a planilha</source>
        <translation>out of memory while building the spreadsheet</translation>
    </message>
    <message>
        <source>Não foi possível imprimir em %1</source>
        <translation>Could not print to %1</translation>
    </message>
    <message>
        <source>Coluna não encontrada no grid: %1</source>
        <translation>Column not found in the grid: %1</translation>
    </message>
    <message>
        <source>Empresa %1 não cadastrada.</source>
        <translation>Company %1 is not registered.</translation>
    </message>
    <message>
        <source>Sem permissão para trabalhar com a empresa %1.</source>
        <translation>No permission to work with company %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting inconsistencies report</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Korva ERP - Integração Roteirização</source>
        <translation>Korva ERP - Route planning integration</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Redirecionamentos demais (mais de %1).</source>
        <translation>Too many redirects (more than %1).</translation>
    </message>
    <message>
        <source>Redirecionamento recusado para um endereço não seguro (%1://%2).</source>
        <translation>Redirect refused to an insecure address (%1://%2).</translation>
    </message>
    <message>
        <source>Redirecionamento recusado: as credenciais da requisição não são enviadas a outro servidor (%1).</source>
        <translation>Redirect refused: the request&apos;s credentials are not sent to another server (%1).</translation>
    </message>
    <message>
        <source>Arquivo ou diretório inexistente</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permissão negada</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Não é um diretório</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>É um diretório</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>O arquivo já existe</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Não há espaço livre no dispositivo</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Cota de disco excedida</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Sistema de arquivos somente para leitura</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Arquivos abertos demais</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Nome de arquivo longo demais</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Erro de entrada/saída</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Operação não permitida</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Conexão recusada</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Conexão interrompida pelo servidor</source>
        <translation>Connection reset by peer</translation>
    </message>
    <message>
        <source>Tempo de conexão esgotado</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>Rede inacessível</source>
        <translation>Network is unreachable</translation>
    </message>
    <message>
        <source>Servidor inacessível</source>
        <translation>No route to host</translation>
    </message>
    <message>
        <source>Não foi possível encontrar o servidor pelo nome</source>
        <translation>Couldn&apos;t resolve host name</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor</source>
        <translation>Couldn&apos;t connect to server</translation>
    </message>
    <message>
        <source>O servidor não respondeu nada</source>
        <translation>Server returned nothing</translation>
    </message>
    <message>
        <source>Tempo limite esgotado</source>
        <translation>Timeout was reached</translation>
    </message>
    <message>
        <source>Falha ao receber dados do servidor</source>
        <translation>Failure when receiving data from the peer</translation>
    </message>
    <message>
        <source>Falha ao enviar dados ao servidor</source>
        <translation>Failed sending data to the peer</translation>
    </message>
    <message>
        <source>A resposta chegou incompleta</source>
        <translation>The answer arrived incomplete</translation>
    </message>
    <message>
        <source>Resposta inválida do servidor</source>
        <translation>Invalid server reply</translation>
    </message>
    <message>
        <source>Protocolo não suportado</source>
        <translation>Unsupported protocol</translation>
    </message>
    <message>
        <source>Endereço inválido</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>Falha na conexão segura (TLS)</source>
        <translation>Secure connection (TLS) failed</translation>
    </message>
    <message>
        <source>O certificado do servidor não foi aceito</source>
        <translation>The server&apos;s certificate was not accepted</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: não é um arquivo comum.</source>
        <translation>Could not write the file %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>endereço do serviço de rotas do Visilog</source>
        <translation>address of the Visilog routes service</translation>
    </message>
    <message>
        <source>espaço de nomes XML do serviço de rotas</source>
        <translation>XML namespace of the routes service</translation>
    </message>
    <message>
        <source>conta da instalação no Visilog</source>
        <translation>the installation's account at Visilog</translation>
    </message>
    <message>
        <source>local da instalação no Visilog</source>
        <translation>the installation's place at Visilog</translation>
    </message>
    <message>
        <source>tempo limite de leitura do serviço de rotas, em milissegundos (padrão 30000)</source>
        <translation>read time-out of the routes service, in milliseconds (default 30000)</translation>
    </message>
    <message>
        <source>código de aplicação da instalação, enviado como X-App-Trafegus</source>
        <translation>application code of the installation, sent as X-App-Trafegus</translation>
    </message>
    <message>
        <source>endereço XYZ do servidor de tiles dos mapas, com {z}, {x} e {y}</source>
        <translation>XYZ address of the maps' tile server, with {z}, {x} and {y}</translation>
    </message>
    <message>
        <source>atribuição do servidor de tiles, escrita no canto do mapa</source>
        <translation>the tile server's attribution, written in the map's corner</translation>
    </message>
    <message>
        <source>clientes consultados ao mesmo tempo no gerenciador de documentos eletrônicos (padrão 4)</source>
        <translation>clients asked of the e-document manager at once (default 4)</translation>
    </message>
    <message>
        <source>não é mais lida: o papel KORVA_USER é habilitado por pertencimento, sem senha</source>
        <translation>no longer read: the role KORVA_USER is enabled by membership, without a password</translation>
    </message>
    <message>
        <source>um endereço http:// ou https://</source>
        <translation>an http:// or https:// address</translation>
    </message>
    <message>
        <source>um número inteiro de %1 a %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>%1 dígitos</source>
        <translation>%1 digits</translation>
    </message>
    <message>
        <source>ignorada</source>
        <translation>ignored</translation>
    </message>
    <message>
        <source>um texto</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>Arquivo de configuração %1, linha %2: %3</source>
        <translation>Settings file %1, line %2: %3</translation>
    </message>
    <message>
        <source>grupo mal formado: %1</source>
        <translation>malformed group: %1</translation>
    </message>
    <message>
        <source>linha sem &quot;chave=valor&quot;: %1</source>
        <translation>line without &quot;key=value&quot;: %1</translation>
    </message>
    <message>
        <source>configuração desconhecida &quot;%1&quot;</source>
        <translation>unknown setting &quot;%1&quot;</translation>
    </message>
    <message>
        <source>valor inválido de &quot;%1&quot;: &quot;%2&quot; (esperado %3)</source>
        <translation>invalid value of &quot;%1&quot;: &quot;%2&quot; (expected %3)</translation>
    </message>
    <message>
        <source>Arquivo de configuração %1 não pode ser lido: %2</source>
        <translation>Settings file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Não foi possível travar o arquivo da execução: %1</source>
        <translation>Could not lock the run's file: %1</translation>
    </message>
    <message>
        <source>O banco de dados não tem arquivo para a trava da execução.</source>
        <translation>The database has no file for the run's lock.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo de trava %1: %2</source>
        <translation>Could not open the lock file %1: %2</translation>
    </message>
    <message>
        <source>Outra execução de %1 para a empresa %2 está em andamento.</source>
        <translation>Another run of %1 for company %2 is in progress.</translation>
    </message>
</context>
</TS>
