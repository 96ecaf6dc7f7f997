<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Deseja desfazer a rota importada pelo sistema?</source>
        <translation>¿Desea deshacer la ruta importada por el sistema?</translation>
    </message>
    <message>
        <source>Processo desfazer rota Ravex não permitido.</source>
        <translation>No se permite deshacer una ruta Ravex.</translation>
    </message>
    <message>
        <source>A rota não pode ser desfeita, verifique o motivo no campo inconsistências.</source>
        <translation>La ruta no puede deshacerse; vea el motivo en el campo inconsistencias.</translation>
    </message>
    <message>
        <source>Processo desfazer rota concluído.</source>
        <translation>Ruta deshecha.</translation>
    </message>
    <message>
        <source>Romaneio %1</source>
        <translation>Manifiesto %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Paradas sem coordenadas:</source>
        <translation>Paradas sin coordenadas:</translation>
    </message>
    <message>
        <source>Nenhuma parada com coordenadas.</source>
        <translation>Ninguna parada con coordenadas.</translation>
    </message>
    <message>
        <source>Mapa da rota</source>
        <translation>Mapa de la ruta</translation>
    </message>
    <message>
        <source>O mapa é gravado em .svg ou .png: %1</source>
        <translation>El mapa se graba en .svg o .png: %1</translation>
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
        <translation>Ruta importada: </translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Fecha de salida</translation>
    </message>
    <message>
        <source>Hora Saída</source>
        <translation>Hora de salida</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Não foi possível gravar o mapa em %1: %2</source>
        <translation>No fue posible grabar el mapa en %1: %2</translation>
    </message>
</context>
</TS>
