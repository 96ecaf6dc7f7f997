<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Resposta vazia do gerenciador de documentos.</source>
        <translation>Empty answer from the document manager.</translation>
    </message>
    <message>
        <source>Resposta do gerenciador de documentos sem situação (cStat).</source>
        <translation>Answer from the document manager without a status (cStat).</translation>
    </message>
    <message>
        <source>Endereço do gerenciador de documentos (EDOC_HOST) em branco.</source>
        <translation>Address of the document manager (EDOC_HOST) is blank.</translation>
    </message>
    <message>
        <source>Porta do gerenciador de documentos (EDOC_PORTA) em branco.</source>
        <translation>Port of the document manager (EDOC_PORTA) is blank.</translation>
    </message>
    <message>
        <source>Consultando Pedido...</source>
        <translation>Checking order...</translation>
    </message>
    <message>
        <source>Consultando o Pedido... %1</source>
        <translation>Checking order... %1</translation>
    </message>
    <message>
        <source>Resposta não guardada no cache de consultas: %1</source>
        <translation>Answer not kept in the lookup cache: %1</translation>
    </message>
    <message>
        <source>BLOQUEADO</source>
        <translation>BLOCKED</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>ENABLED</translation>
    </message>
    <message>
        <source>ISENTO</source>
        <translation>EXEMPT</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>***ERRO NA CONSULTA A SEFAZ***</source>
        <translation>***SEFAZ LOOKUP FAILED***</translation>
    </message>
    <message>
        <source>Configuração &quot;%1&quot; inválida no arquivo %2: &quot;%3&quot; (um número inteiro de 1 a %4).</source>
        <translation>The setting &quot;%1&quot; in the file %2 is invalid: &quot;%3&quot; (a whole number from 1 to %4).</translation>
    </message>
</context>
</TS>
