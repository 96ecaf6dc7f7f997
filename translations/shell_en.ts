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
</context>
</TS>
