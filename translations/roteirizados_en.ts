<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Deseja desfazer a rota importada pelo sistema?</source>
        <translation>Do you want to undo the route imported by the system?</translation>
    </message>
    <message>
        <source>Processo desfazer rota Ravex não permitido.</source>
        <translation>Undoing a Ravex route is not allowed.</translation>
    </message>
    <message>
        <source>A rota não pode ser desfeita, verifique o motivo no campo inconsistências.</source>
        <translation>The route cannot be undone; see the reason in the inconsistencies field.</translation>
    </message>
    <message>
        <source>Processo desfazer rota concluído.</source>
        <translation>Route undone.</translation>
    </message>
    <message>
        <source>Romaneio %1</source>
        <translation>Manifest %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Paradas sem coordenadas:</source>
        <translation>Stops without coordinates:</translation>
    </message>
    <message>
        <source>Nenhuma parada com coordenadas.</source>
        <translation>No stop has coordinates.</translation>
    </message>
    <message>
        <source>Mapa da rota</source>
        <translation>Route map</translation>
    </message>
    <message>
        <source>O mapa é gravado em .svg ou .png: %1</source>
        <translation>The map is written as .svg or .png: %1</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Return: </translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Departure date</translation>
    </message>
    <message>
        <source>Hora Saída</source>
        <translation>Departure time</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Não foi possível gravar o mapa em %1: %2</source>
        <translation>Could not write the map to %1: %2</translation>
    </message>
</context>
</TS>
