<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Resposta vazia do gerenciador de documentos.</source>
        <translation>Respuesta vacía del gestor de documentos.</translation>
    </message>
    <message>
        <source>Resposta do gerenciador de documentos sem situação (cStat).</source>
        <translation>Respuesta del gestor de documentos sin situación (cStat).</translation>
    </message>
    <message>
        <source>Endereço do gerenciador de documentos (EDOC_HOST) em branco.</source>
        <translation>Dirección del gestor de documentos (EDOC_HOST) en blanco.</translation>
    </message>
    <message>
        <source>Porta do gerenciador de documentos (EDOC_PORTA) em branco.</source>
        <translation>Puerto del gestor de documentos (EDOC_PORTA) en blanco.</translation>
    </message>
    <message>
        <source>Consultando Pedido...</source>
        <translation>Consultando pedido...</translation>
    </message>
    <message>
        <source>Consultando o Pedido... %1</source>
        <translation>Consultando el pedido... %1</translation>
    </message>
    <message>
        <source>Resposta não guardada no cache de consultas: %1</source>
        <translation>Respuesta no guardada en la caché de consultas: %1</translation>
    </message>
    <message>
        <source>BLOQUEADO</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>HABILITADO</translation>
    </message>
    <message>
        <source>ISENTO</source>
        <translation>EXENTO</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>***ERRO NA CONSULTA A SEFAZ***</source>
        <translation>***ERROR EN LA CONSULTA A SEFAZ***</translation>
    </message>
    <message>
        <source>Configuração &quot;%1&quot; inválida no arquivo %2: &quot;%3&quot; (um número inteiro de 1 a %4).</source>
        <translation>La configuración &quot;%1&quot; del archivo %2 no es válida: &quot;%3&quot; (un número entero de 1 a %4).</translation>
    </message>
</context>
</TS>
