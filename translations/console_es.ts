<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Gerar Carga</source>
        <translation>Generar carga</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Clientes com Fatramento entre</source>
        <translation>Clientes con facturación entre</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data Importação</source>
        <translation>Fecha de importación</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir Rota</source>
        <translation>Eliminar ruta</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>ID Ravex</translation>
    </message>
    <message>
        <source>Inconsistências</source>
        <translation>Inconsistencias</translation>
    </message>
    <message>
        <source>Integração Pedidos - Visilog</source>
        <translation>Integración de pedidos - Visilog</translation>
    </message>
    <message>
        <source>Integração Pedidos Pathfind</source>
        <translation>Integración de pedidos Pathfind</translation>
    </message>
    <message>
        <source>Integração Pedidos Ravex 2.0</source>
        <translation>Integración de pedidos Ravex 2.0</translation>
    </message>
    <message>
        <source>Integração Pedidos Roadnet</source>
        <translation>Integración de pedidos Roadnet</translation>
    </message>
    <message>
        <source>Integração Pedidos Roteirizador</source>
        <translation>Integración de pedidos con el ruteador</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Visualizar Arquivo de Retorno</source>
        <translation>Ver archivo de retorno</translation>
    </message>
    <message>
        <source>Visualizar Detalhes</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Pedidos Detalhes</source>
        <translation>Detalles de pedidos</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos produtos selecionados?</source>
        <translation>¿Desea generar la carga inicial de los productos seleccionados?</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos veículos selecionados?</source>
        <translation>¿Desea generar la carga inicial de los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un registro. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un vehículo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Desmarcando registros...</source>
        <translation>Desmarcando registros...</translation>
    </message>
    <message>
        <source>Selecionando registros...</source>
        <translation>Seleccionando registros...</translation>
    </message>
    <message>
        <source>Invertendo seleção de registros...</source>
        <translation>Invirtiendo la selección de registros...</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro: </source>
        <translation>Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>Operação ainda não disponível nesta versão</source>
        <translation>Operación aún no disponible en esta versión</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Validar os pedidos marcados antes da exportação</source>
        <translation>Validar los pedidos marcados antes de la exportación</translation>
    </message>
    <message>
        <source>Validação da Exportação</source>
        <translation>Validación de la Exportación</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Severidade</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Correção</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado nos pedidos marcados.</source>
        <translation>No se encontró ningún problema en los pedidos marcados.</translation>
    </message>
</context>
</TS>
