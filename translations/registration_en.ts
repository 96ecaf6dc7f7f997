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
        <source>Resposta não guardada no cache de consultas: %1</source>
        <translation>Answer not kept in the lookup cache: %1</translation>
    </message>
</context>
</TS>
