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
    <message>
        <source>Paradas:</source>
        <translation>Stops:</translation>
    </message>
    <message>
        <source>Mapa sem fundo: %1</source>
        <translation>Map without background: %1</translation>
    </message>
    <message>
        <source>o servidor de mapas não entregou o tile %1 (%2).</source>
        <translation>the map server did not deliver tile %1 (%2).</translation>
    </message>
    <message>
        <source>o tile %1 do servidor de mapas não é uma imagem.</source>
        <translation>tile %1 of the map server is not an image.</translation>
    </message>
    <message>
        <source>[Mapa] Tiles não está nas configurações.</source>
        <translation>[Mapa] Tiles is not in the settings.</translation>
    </message>
    <message>
        <source>o endereço dos tiles em [Mapa] Tiles não tem %1.</source>
        <translation>the tile address in [Mapa] Tiles has no %1.</translation>
    </message>
    <message>
        <source>o endereço dos tiles em [Mapa] Tiles não é um endereço http ou https com {z}, {x} e {y}.</source>
        <translation>the tile address in [Mapa] Tiles is not an http or https address with {z}, {x} and {y}.</translation>
    </message>
    <message>
        <source>a área do mapa pede %1 tiles, mais que %2.</source>
        <translation>the map area needs %1 tiles, more than %2.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Folha do motorista - Romaneio %1</source>
        <translation>Driver's sheet - Manifest %1</translation>
    </message>
    <message>
        <source>Data: %1 %2</source>
        <translation>Date: %1 %2</translation>
    </message>
    <message>
        <source>Veículo: %1</source>
        <translation>Vehicle: %1</translation>
    </message>
    <message>
        <source>Placa: %1</source>
        <translation>Plate: %1</translation>
    </message>
    <message>
        <source>Transportadora: %1</source>
        <translation>Carrier: %1</translation>
    </message>
    <message>
        <source>Motorista: %1</source>
        <translation>Driver: %1</translation>
    </message>
    <message>
        <source>Total: %1 paradas, %2 pedidos, %3 kg, %4 volumes</source>
        <translation>Total: %1 stops, %2 orders, %3 kg, %4 volumes</translation>
    </message>
    <message>
        <source>Folha do motorista</source>
        <translation>Driver's sheet</translation>
    </message>
    <message>
        <source>Não foi possível gravar a folha em %1.</source>
        <translation>Could not write the sheet to %1.</translation>
    </message>
    <message>
        <source>Imprimir folha</source>
        <translation>Print sheet</translation>
    </message>
    <message>
        <source>Folha do motorista do romaneio selecionado</source>
        <translation>Driver's sheet of the selected manifest</translation>
    </message>
</context>
</TS>
