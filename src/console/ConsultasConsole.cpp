/*
 * Builds the SQL text of the console's queries without running any of it. What differs between
 * databases, such as cutting a date to its day, naming a stored program or writing decimals, comes
 * from the Dialect passed in; the remaining text is fixed. Values enter as named parameters, which
 * the openers bind, so the names here and there must agree. Column aliases are a contract too,
 * since the lists are read by names such as SELECIONADO and CODIGO_GRUPO.
 */
#include "console/ConsultasConsole.h"

#include "db/Dialect.h"
#include "shell/ExpressoesSql.h"

namespace console {

namespace {

// The code as the number mask "09" writes it: a sign position (blank) and two digits.
QString codigoDoisDigitos(const db::Dialect& d, const QString& codigo) {
    // Code 7 gives " 07" and 12 gives " 12"; a code of 100 is not cut and gives " 100".
    return QString("' ' || CASE WHEN %1 BETWEEN 0 AND 9 THEN '0' ELSE '' END || %2")
        .arg(codigo, d.numberToText(codigo));
}

} // namespace

// Ends in a blank so that a WHERE can be appended directly. A SITUACAO other than P or F gives a
// null SITUACAODESC.
const char* const kSelectRetornos =
    "SELECT R.CODIGO_EMPRESA, R.ID_RETORNO_ROTEIRIZADOR, R.DATA_IMPORTACAO, "
    "CASE R.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'F' THEN 'Finalizado' END "
    "SITUACAODESC, R.SITUACAO, R.ARQUIVO, R.NOME_ARQUIVO, R.INCONSISTENCIAS "
    "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR R ";

// The inner query composes the text and the outer one sorts by it. Thanks to the padding company 2
// (" 02") comes before company 10 (" 10").
QString sqlEmpresas(const db::Dialect& d) {
    return QString(
               "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ("
               "SELECT EMPRESA.CODIGO_EMPRESA, %1 || ' - ' || EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL "
               "FROM KORVA_FIS.EMPRESA WHERE %2(EMPRESA.CODIGO_EMPRESA) = 1) EMPRESAS "
               "ORDER BY RAZAO_SOCIAL")
        .arg(codigoDoisDigitos(d, "EMPRESA.CODIGO_EMPRESA"), d.program("KORVA.PERMISSAO_EMPRESA"));
}

QString sqlParametros() {
    return "SELECT P.* FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

QString sqlRetornos(const db::Dialect& d) {
    // The lower bound needs no truncation, as any hour of the first day is at or after its
    // midnight. The upper one does: an import on the last day at 15:40 is later than that day's
    // midnight and would otherwise drop out.
    return QString(kSelectRetornos) +
           QString("WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                   "AND R.DATA_IMPORTACAO >= :DATA_INICIAL AND %1 <= :DATA_FINAL "
                   "ORDER BY R.ID_RETORNO_ROTEIRIZADOR")
               .arg(d.truncDay("R.DATA_IMPORTACAO"));
}

QString sqlProdutosCarga() {
    // The inner join leaves out a group whose family has no record.
    return "SELECT G.CODIGO_GRUPO, G.NOME GRUPO, F.CODIGO_FAMILIA, F.NOME FAMILIA, 0 SELECIONADO "
           "FROM KORVA_MAT.GRUPO G "
           "JOIN KORVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA "
           "WHERE G.ATIVO = 1 ORDER BY F.CODIGO_FAMILIA, G.CODIGO_GRUPO";
}

QString sqlVeiculosCarga() {
    // Left joins keep a vehicle whose model, owner or denomination is not filled in; those columns
    // are then null.
    return "SELECT E.CODIGO_EQUIPAMENTO CODIGO, E.NUMERO_PLACA, E.UF_PLACA, M.DESCRICAO MODELO, "
           "P.DESCRICAO PROPRIETARIO, D.DESCRICAO DENOMINACAO, E.ID_INTEGRACAO_RAVEX, "
           "0 SELECIONADO "
           "FROM KORVA_FRO.EQUIPAMENTO E "
           "LEFT JOIN KORVA_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO "
           "LEFT JOIN KORVA_FRO.PROPRIETARIO P ON P.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO "
           "LEFT JOIN KORVA_FRO.DENOMINACAO D ON D.CODIGO_DENOMINACAO = E.CODIGO_DENOMINACAO "
           "WHERE E.ATIVO_INATIVO = 'A' AND E.CODIGO_EQUIPAMENTO IS NOT NULL "
           "ORDER BY E.CODIGO_EQUIPAMENTO";
}

QString sqlCargaInicialClientes(const db::Dialect& d) {
    // The company's parameter decides which date places an order in the period: 'F' takes the
    // invoicing date, any other value or null the issue date.
    const QString dataPedido = "CASE WHEN PAR.ROTEIRIZAR_PEDIDOS_FILTRO = 'F' "
                               "THEN P.DATA_FATURAMENTO ELSE P.DATA_EMISSAO END";
    // The subquery picks the clients, preferring the order's remittance client to its own client;
    // an order with a null SITUACAO counts as not cancelled. A client with several delivery places
    // can give several rows, DISTINCT merging just the identical ones. The client's own
    // coordinates win over those of the place when not empty. A null state is read as 'EX' and
    // left out like the foreign ones. The CGC loses its punctuation: 12.345.678/0001-90 becomes
    // 12345678000190.
    return QString(
               "SELECT DISTINCT C.CODIGO_CLIENTE, SUBSTR(%1, 1, 30) RAZAO_SOCIAL, %2 ENDERECO, "
               "SUBSTR(LE.CIDADE, 1, 30) MUNICIPIO, SUBSTR(LE.BAIRRO, 1, 30) BAIRRO, "
               "LE.UF ESTADO, SUBSTR(%3(LE.CEP), 1, 10) CEP, "
               "SUBSTR(COALESCE(TC.CODIGO, ''), 1, 5) CANAL, "
               "CASE WHEN C.SITUACAO = 'A' THEN '0' ELSE '1' END SITUACAO, "
               "SUBSTR(COALESCE(NULLIF(C.LATITUDE, ''), LE.LATITUDE), 1, 10) LATITUDE, "
               "SUBSTR(COALESCE(NULLIF(C.LONGITUDE, ''), LE.LONGITUDE), 1, 10) LONGITUDE, "
               "'0000' HORA_INICIAL, '0000' HORA_FINAL, "
               "SUBSTR(REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ "
               "FROM KORVA_FIN.CLIENTE C "
               "JOIN KORVA_FIN.LOCAL_ENTREGA LE ON LE.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
               "LEFT JOIN KORVA_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO "
               "WHERE C.CODIGO_CLIENTE IN (SELECT COALESCE(P.CODIGO_CLIENTE_REMESSA, "
               "P.CODIGO_CLIENTE) FROM KORVA_VEN.PEDIDO P "
               "JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
               "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND COALESCE(P.SITUACAO, ' ') <> 'C' "
               "AND %4 BETWEEN :DATA_FATURAMENTO_INICIAL AND :DATA_FATURAMENTO_FINAL) "
               "AND COALESCE(UPPER(LE.UF), 'EX') <> 'EX' AND LE.UF <> '' "
               "ORDER BY RAZAO_SOCIAL")
        .arg(shell::sqlSemCedilhaTil("C.RAZAO_SOCIAL"),
             shell::sqlEnderecoComNumero("LE.ENDERECO", "LE.NUMERO"), d.program("KORVA.SO_NUMERO"),
             d.truncDay(dataPedido));
}

// EXISTS, unlike a join, yields a product once even if its pair was filed twice. Group and family
// are compared on the same key row, so marking group 10 of family 2 does not bring in group 10 of
// family 3.
QString sqlCargaInicialProduto(const db::Dialect& d) {
    return "SELECT R.CODIGO_PRODUTO, R.SEQUENCIAL_LINHA, SUBSTR(R.DESCRICAO, 1, 30) DESCRICAO, " +
           d.fixedDecimals("R.QUANTIDADE_CAIXA", 2) + " QUANTIDADE_CAIXA, " +
           d.fixedDecimals("R.PESO_BRUTO", 2) + " PESO_BRUTO, " +
           d.fixedDecimals("R.PESO_LIQUIDO", 2) +
           " PESO_LIQUIDO, 'A' SITUACAO "
           "FROM KORVA_VEN.PRODUTO R "
           "JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = R.CODIGO_MATERIAL "
           "WHERE R.SITUACAO = 0 AND EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN K "
           "WHERE K.CHAVE = 4 AND CAST(K.NUMERO AS BIGINT) = M.CODIGO_GRUPO "
           "AND CAST(K.CARACTER AS BIGINT) = M.CODIGO_FAMILIA) "
           "ORDER BY R.DESCRICAO";
}

} // namespace console
