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
</context>
</TS>
