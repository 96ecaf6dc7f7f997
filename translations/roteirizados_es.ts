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
    <message>
        <source>Paradas:</source>
        <translation>Paradas:</translation>
    </message>
    <message>
        <source>Mapa sem fundo: %1</source>
        <translation>Mapa sin fondo: %1</translation>
    </message>
    <message>
        <source>o servidor de mapas não entregou o tile %1 (%2).</source>
        <translation>el servidor de mapas no entregó el mosaico %1 (%2).</translation>
    </message>
    <message>
        <source>o tile %1 do servidor de mapas não é uma imagem.</source>
        <translation>el mosaico %1 del servidor de mapas no es una imagen.</translation>
    </message>
    <message>
        <source>[Mapa] Tiles não está nas configurações.</source>
        <translation>[Mapa] Tiles no está en la configuración.</translation>
    </message>
    <message>
        <source>o endereço dos tiles em [Mapa] Tiles não tem %1.</source>
        <translation>la dirección de los mosaicos en [Mapa] Tiles no tiene %1.</translation>
    </message>
    <message>
        <source>o endereço dos tiles em [Mapa] Tiles não é um endereço http ou https com {z}, {x} e {y}.</source>
        <translation>la dirección de los mosaicos en [Mapa] Tiles no es una dirección http o https con {z}, {x} y {y}.</translation>
    </message>
    <message>
        <source>a área do mapa pede %1 tiles, mais que %2.</source>
        <translation>el área del mapa pide %1 mosaicos, más que %2.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Folha do motorista - Romaneio %1</source>
        <translation>Hoja del conductor - Manifiesto %1</translation>
    </message>
    <message>
        <source>Data: %1 %2</source>
        <translation>Fecha: %1 %2</translation>
    </message>
    <message>
        <source>Veículo: %1</source>
        <translation>Vehículo: %1</translation>
    </message>
    <message>
        <source>Placa: %1</source>
        <translation>Placa: %1</translation>
    </message>
    <message>
        <source>Transportadora: %1</source>
        <translation>Transportista: %1</translation>
    </message>
    <message>
        <source>Motorista: %1</source>
        <translation>Conductor: %1</translation>
    </message>
    <message>
        <source>Total: %1 paradas, %2 pedidos, %3 kg, %4 volumes</source>
        <translation>Total: %1 paradas, %2 pedidos, %3 kg, %4 volúmenes</translation>
    </message>
    <message>
        <source>Folha do motorista</source>
        <translation>Hoja del conductor</translation>
    </message>
    <message>
        <source>Não foi possível gravar a folha em %1.</source>
        <translation>No fue posible grabar la hoja en %1.</translation>
    </message>
    <message>
        <source>Imprimir folha</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <source>Folha do motorista do romaneio selecionado</source>
        <translation>Hoja del conductor del manifiesto seleccionado</translation>
    </message>
</context>
</TS>
