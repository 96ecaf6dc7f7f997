<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>korva</name>
    <message>
        <source>Gerar Carga</source>
        <translation>Generate load</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Clientes com Fatramento entre</source>
        <translation>Clients invoiced between</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data Importação</source>
        <translation>Import date</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir Rota</source>
        <translation>Delete route</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>Ravex ID</translation>
    </message>
    <message>
        <source>Inconsistências</source>
        <translation>Inconsistencies</translation>
    </message>
    <message>
        <source>Integração Pedidos - Visilog</source>
        <translation>Order integration - Visilog</translation>
    </message>
    <message>
        <source>Integração Pedidos Pathfind</source>
        <translation>Order integration - Pathfind</translation>
    </message>
    <message>
        <source>Integração Pedidos Ravex 2.0</source>
        <translation>Order integration - Ravex 2.0</translation>
    </message>
    <message>
        <source>Integração Pedidos Roadnet</source>
        <translation>Order integration - Roadnet</translation>
    </message>
    <message>
        <source>Integração Pedidos Roteirizador</source>
        <translation>Order integration - route planner</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Visualizar Arquivo de Retorno</source>
        <translation>View return file</translation>
    </message>
    <message>
        <source>Visualizar Detalhes</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>Pedidos Detalhes</source>
        <translation>Order details</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos produtos selecionados?</source>
        <translation>Do you want to generate the initial load of the selected products?</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos veículos selecionados?</source>
        <translation>Do you want to generate the initial load of the selected vehicles?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! At least one record must be selected. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! At least one vehicle must be selected. Please check.</translation>
    </message>
    <message>
        <source>Desmarcando registros...</source>
        <translation>Unmarking records...</translation>
    </message>
    <message>
        <source>Selecionando registros...</source>
        <translation>Selecting records...</translation>
    </message>
    <message>
        <source>Invertendo seleção de registros...</source>
        <translation>Inverting the selection of records...</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro: </source>
        <translation>The following error occurred: </translation>
    </message>
    <message>
        <source>Operação ainda não disponível nesta versão</source>
        <translation>Operation not available yet in this version</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Validar os pedidos marcados antes da exportação</source>
        <translation>Check the marked orders before the export</translation>
    </message>
    <message>
        <source>Validação da Exportação</source>
        <translation>Export Check</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Severidade</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Correção</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado nos pedidos marcados.</source>
        <translation>No problem found in the marked orders.</translation>
    </message>
</context>
</TS>
