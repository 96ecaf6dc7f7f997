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
    <message>
        <source>Console não disponível.</source>
        <translation>Consola no disponible.</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato no válido!</translation>
    </message>
    <message>
        <source>O grid tem %1 linhas e o formato %2 aceita no máximo %3 linhas por planilha. Nada foi gravado.</source>
        <translation>La cuadrícula tiene %1 filas y el formato %2 acepta como máximo %3 filas por hoja. No se grabó nada.</translation>
    </message>
    <message>
        <source>O grid tem %1 colunas e o formato %2 aceita no máximo %3 colunas por planilha. Nada foi gravado.</source>
        <translation>La cuadrícula tiene %1 columnas y el formato %2 acepta como máximo %3 columnas por hoja. No se grabó nada.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No se pudo grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>sem memória para montar a planilha</source>
        <translation>sin memoria para armar la hoja de cálculo</translation>
    </message>
    <message>
        <source>Não foi possível imprimir em %1</source>
        <translation>No se pudo imprimir en %1</translation>
    </message>
    <message>
        <source>Coluna não encontrada no grid: %1</source>
        <translation>Columna no encontrada en la cuadrícula: %1</translation>
    </message>
    <message>
        <source>Empresa %1 não cadastrada.</source>
        <translation>Empresa %1 no registrada.</translation>
    </message>
    <message>
        <source>Sem permissão para trabalhar com a empresa %1.</source>
        <translation>Sin permiso para trabajar con la empresa %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Korva ERP - Integração Roteirização</source>
        <translation>Korva ERP - Integración de ruteo</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
</TS>
