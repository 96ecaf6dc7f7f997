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
</context>
</TS>
