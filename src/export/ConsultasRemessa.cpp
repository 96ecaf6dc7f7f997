/*
 * Builds the SQL text of the remittance queries for clients, products, orders, items and vehicles,
 * and of a check on the marked orders. Nothing is run here: the caller binds the placeholders,
 * which are the list or number of the records wanted and, except for vehicles, the company. The
 * rules for an item's quantity, weight and value are string builders shared between queries. They
 * refer to fixed table aliases such as P, IT, PR, C and LE, so a query that uses a rule must
 * define the aliases it names.
 */
#include "export/ConsultasRemessa.h"

#include "db/Dialect.h"
#include "export/LargurasCampos.h"
#include "shell/ExpressoesSql.h"

#include <QStringList>

namespace exportacao {

namespace {

// Built during static initialisation, so sqlNumerosDaLista() must not depend on objects another
// source file initialises at run time. The text expects the orders under the alias P.
const QString kPedidosMarcados = "P.SEQUENCIAL_PEDIDO IN (" + shell::sqlNumerosDaLista(1) +
                                 ") AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// "x or y": x when it is neither null nor 0, else y.
QString ou(const QString& x, const QString& y) {
    // An expedited quantity of 0 or null with 12 ordered gives 12; an expedited 10 gives 10. x is
    // written twice into the SQL, and the CASE ... END around the result lets callers multiply it
    // without parentheses.
    return QString("CASE WHEN COALESCE(%1, 0) <> 0 THEN %1 ELSE %2 END").arg(x, y);
}

// A null shipping mode counts as "B", so this holds only for a mode that is filled in and
// different.
const QString kEmbarqueNaoB = "COALESCE(IT.MODO_EMBARQUE, 'B') <> 'B'";
// The product's net weight stands in only for a null average: an average stored as 0 stays 0. An
// item without a product row and without an average also gives 0.
const QString kPesoMedio = "COALESCE(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0)";
const QString kEmUnidades = "IT.TIPO_UNIDADE_MEDIDA = 'U'";

// The quantity's expedited case; with primeiroCasoSemB it needs a shipping mode other than "B"
// (rule Q').
QString quantidadeExpedida(bool primeiroCasoSemB) {
    return "IT.EXPEDIDO = 1" + (primeiroCasoSemB ? " AND " + kEmbarqueNaoB : QString());
}

// Quantity of an item (rule Q, or Q' with primeiroCasoSemB).
QString regraQ(const db::Dialect& d, bool primeiroCasoSemB) {
    // Used only in the last case, for items not measured in units: 25 at an average weight of 2.5
    // gives 10, while 1 at 2.5 gives 0.4 and is raised to 1. Results above 1 keep their fraction
    // here. Under Q' an expedited item of mode "B" skips the first case and is treated like one
    // not expedited.
    const QString razao = d.divide("IT.QUANTIDADE", kPesoMedio);
    return QString("CASE WHEN %1 THEN %2 "
                   "WHEN %3 THEN COALESCE(IT.QUANTIDADE, 1) "
                   "WHEN %4 >= 1 THEN %4 ELSE 1 END")
        .arg(quantidadeExpedida(primeiroCasoSemB), ou("IT.QUANTIDADE_EXPEDIDO", "IT.QUANTIDADE"),
             kEmUnidades, razao);
}

// 1 for an item whose quantity, by rule Q or Q', divides by an average weight of 0: the case
// that makes the remittance's queries fail.
QString semPesoMedio() {
    // Follows the order of cases in regraQ(), and the two must change together: items taken by its
    // first two cases do not reach the division and give 0. The condition of Q' is used because it
    // is the narrower one, so an item that divides under Q also divides under Q' and one test
    // covers both.
    return QString("CASE WHEN %1 THEN 0 WHEN %2 THEN 0 WHEN %3 = 0 THEN 1 ELSE 0 END")
        .arg(quantidadeExpedida(true), kEmUnidades, kPesoMedio);
}

// Weight of an item.
QString regraW() {
    // An expedited item with a mode other than "B" takes its weighed quantity, or the ordered one
    // when that is missing or 0. Otherwise units are multiplied by the average weight, 10 units at
    // 2.5 giving 25, and for other measures the quantity is already the weight.
    return QString("CASE WHEN IT.EXPEDIDO = 1 AND %1 THEN %2 "
                   "WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * %3 "
                   "ELSE COALESCE(IT.QUANTIDADE, 0) END")
        .arg(kEmbarqueNaoB, ou("IT.QUANTIDADE_PESO", "IT.QUANTIDADE"), kPesoMedio);
}

// Value of an item (0 when null).
QString regraV() {
    // Decides whether the price of an item ordered in units applies to its weight or to its
    // pieces. The product's weight unit comes first, and its ordinary unit is used only when that
    // is null.
    const QString kg = "COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'";
    // For goods priced by weight, with no weighed quantity: 4 units of 2.5 at a price of 8 are
    // worth 4 * 2.5 * 8 = 80. Priced by piece, the same item is worth 4 * 8 = 32.
    const QString pesoOuQtde = ou("IT.QUANTIDADE_PESO", "IT.QUANTIDADE * PR.PESO_LIQUIDO");
    const QString expedido =
        QString("CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN CASE WHEN %1 THEN %2 * "
                "IT.VALOR_UNITARIO ELSE %3 * IT.VALOR_UNITARIO END ELSE %4 * IT.VALOR_UNITARIO END")
            .arg(kg, pesoOuQtde, ou("IT.QUANTIDADE_EXPEDIDO", "IT.QUANTIDADE"),
                 ou("IT.QUANTIDADE_PESO", "IT.QUANTIDADE"));
    // The same split between weight and piece, but from the ordered quantity alone: weighed and
    // expedited quantities are not consulted until the item is expedited.
    const QString naoExpedido =
        QString("CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN CASE WHEN %1 THEN IT.QUANTIDADE * "
                "PR.PESO_LIQUIDO * IT.VALOR_UNITARIO ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END "
                "ELSE COALESCE(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END")
            .arg(kg);
    // Only EXPEDIDO chooses the branch here; the shipping mode, which matters for the weight,
    // plays no part. The outer COALESCE turns a null price or quantity into 0.
    return QString("COALESCE(CASE WHEN IT.EXPEDIDO = 1 THEN %1 ELSE %2 END, 0)")
        .arg(expedido, naoExpedido);
}

QString cco(const QString& valor) {
    // Gives 0 and not null for other classes and for an item without a product, so that the result
    // can be summed directly.
    return QString("CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN %1 ELSE 0 END").arg(valor);
}

// The delivery place's column when the order has one, else the client's.
QString doLocal(const QString& coluna) {
    // The choice depends on the place existing and not on the column: an empty field of the
    // delivery place stays empty and is not filled from the client. The column must have the same
    // name in both tables.
    return QString("CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.%1 ELSE C.%1 END")
        .arg(coluna);
}

// The marked orders with their client and delivery place.
const QString kPedidosComCliente =
    "FROM KORVA_VEN.PEDIDO P "
    "JOIN KORVA_FIN.CLIENTE C "
    "ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) "
    "LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE "
    "ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA ";

// A place abroad ("EX") or without state is left out of the client file.
QString estadoNaRemessa(const QString& estado) {
    // UPPER makes "ex" count as abroad too. The client file and the check query share this
    // condition, so they agree on who is left out.
    return QString("COALESCE(%1, '') <> '' AND UPPER(%1) <> 'EX'").arg(estado);
}

QString primeiros(const QString& valor, int largura) {
    return QString("SUBSTR(%1, 1, %2)").arg(valor).arg(largura);
}

} // namespace

QString sqlRemessaCliente(const db::Dialect& d) {
    // The aliases given here must match the names listed in nomes below, which the outer query
    // selects and groups by.
    const QStringList colunas = {
        "C.CODIGO_CLIENTE AS CODIGO_CLIENTE",
        primeiros(shell::sqlSemCedilhaTil("C.RAZAO_SOCIAL"), largura::kRazaoSocialCliente) +
            " AS RAZAO_SOCIAL",
        shell::sqlEnderecoComNumero(doLocal("ENDERECO"), doLocal("NUMERO"),
                                    largura::kEnderecoCliente) +
            " AS ENDERECO",
        primeiros(doLocal("CIDADE"), largura::kMunicipioCliente) + " AS MUNICIPIO",
        primeiros(doLocal("BAIRRO"), largura::kBairroCliente) + " AS BAIRRO",
        doLocal("UF") + " AS ESTADO",
        d.program("KORVA.SO_NUMERO") + "(" + doLocal("CEP") + ") AS CEP",
        "SUBSTR(TC.CODIGO, 1, 5) AS CANAL",
        "CASE WHEN C.SITUACAO = 'A' THEN '0' ELSE '1' END AS SITUACAO",
        "SUBSTR(" + doLocal("LATITUDE") + ", 1, 10) AS LATITUDE",
        "SUBSTR(" + doLocal("LONGITUDE") + ", 1, 10) AS LONGITUDE",
        "'0000' AS HORA_INICIAL",
        "'0000' AS HORA_FINAL",
        "SUBSTR(REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', ''), 1, 14) AS CNPJ",
    };
    // Grouping by every output column removes repeats: a client with three marked orders for the
    // same address comes out once, and with two different delivery places comes out twice.
    const QString nomes = "CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, MUNICIPIO, BAIRRO, ESTADO, "
                          "CEP, CANAL, SITUACAO, LATITUDE, LONGITUDE, HORA_INICIAL, HORA_FINAL, "
                          "CNPJ";
    // The inner query works out the state from the delivery place or the client, so that the outer
    // WHERE can test the resulting ESTADO by name.
    return "SELECT " + nomes + " FROM (SELECT " + colunas.join(", ") + " " + kPedidosComCliente +
           "LEFT JOIN KORVA_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO "
           "WHERE " +
           kPedidosMarcados + ") X WHERE " + estadoNaRemessa("ESTADO") + " GROUP BY " + nomes +
           " ORDER BY RAZAO_SOCIAL";
}

QString sqlRemessaProduto(const db::Dialect& d) {
    // The inner query carries the order number only for grouping and sorting; the outer one leaves
    // it out. Since the grouping also includes the item's quantities and price, a product appears
    // once per order, and again within an order when those values differ.
    return "SELECT CODIGO_PRODUTO, SEQUENCIAL_LINHA, DESCRICAO, QUANTIDADE_CAIXA, PESO_BRUTO, "
           "PESO_LIQUIDO, SITUACAO FROM (SELECT P.SEQUENCIAL_PEDIDO, R.CODIGO_PRODUTO, "
           "R.SEQUENCIAL_LINHA, SUBSTR(R.DESCRICAO, 1, 30) AS DESCRICAO, " +
           d.fixedDecimals("R.QUANTIDADE_CAIXA", 2) + " AS QUANTIDADE_CAIXA, " +
           d.fixedDecimals("R.PESO_BRUTO", 2) + " AS PESO_BRUTO, " +
           d.fixedDecimals("R.PESO_LIQUIDO", 2) +
           " AS PESO_LIQUIDO, CASE WHEN R.SITUACAO = 0 THEN 'A' ELSE 'I' END AS SITUACAO "
           "FROM KORVA_VEN.ITEM_PEDIDO IT "
           "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO "
           "JOIN KORVA_VEN.PRODUTO R ON R.CODIGO_PRODUTO = IT.CODIGO_PRODUTO "
           "WHERE " +
           kPedidosMarcados +
           " AND R.SITUACAO = 0 "
           "GROUP BY P.SEQUENCIAL_PEDIDO, R.CODIGO_PRODUTO, R.SEQUENCIAL_LINHA, R.DESCRICAO, "
           "R.QUANTIDADE_CAIXA, R.PESO_BRUTO, R.PESO_LIQUIDO, R.SITUACAO, IT.QUANTIDADE, "
           "IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE_PESO, IT.TIPO_UNIDADE_MEDIDA, "
           "IT.VALOR_UNITARIO) X ORDER BY SEQUENCIAL_PEDIDO, DESCRICAO";
}

QString sqlRemessaPedido(const db::Dialect& d) {
    // The delivery date, or the issue date when there is none. The SUBSTR calls below need the
    // layout YYYY-MM-DD: 2024-12-13 is cut into 2024, 12 and 13.
    const QString dia = d.dayText("COALESCE(P.DATA_ENTREGA, P.DATA_EMISSAO)");
    // The inner join on items leaves out an order that has none, while the left joins keep items
    // without a product and orders without a representative. The quantity follows rule Q and is
    // summed unrounded: three items of 10.4 total 31.2 here, whereas the item query gives 10 for
    // each.
    return "SELECT COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) AS CODIGO_CLIENTE, "
           "'O' AS TIPO_ENTREGA, SUBSTR(" +
           dia + ", 1, 4) AS ANO, SUBSTR(" + dia + ", 6, 2) AS MES, SUBSTR(" + dia +
           ", 9, 2) AS DIA, P.SEQUENCIAL_PEDIDO, P.CODIGO_REPRESENTANTE, " +
           shell::sqlSemCedilhaTil("REP.RAZAO_SOCIAL") + " AS NOME_REPRESENTANTE, " +
           d.fixedDecimals("COALESCE(SUM(" + regraV() + "), 0)", 2) + " AS VALOR_TOTAL, " +
           d.fixedDecimals("SUM(" + regraQ(d, false) + ")", 2) + " AS TOTAL_QTDE, " +
           d.fixedDecimals("SUM(" + regraW() + ")", 3) + " AS TOTAL_PESO, SUM(" + cco(regraW()) +
           ") AS PESO_CCO "
           "FROM KORVA_VEN.PEDIDO P "
           "JOIN KORVA_VEN.ITEM_PEDIDO IT ON IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
           "LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO "
           "LEFT JOIN KORVA_FIN.REPRESENTANTE REP "
           "ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE "
           "WHERE " +
           kPedidosMarcados +
           " GROUP BY P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE_REMESSA, "
           "P.CODIGO_CLIENTE, P.DATA_ENTREGA, P.DATA_EMISSAO, P.CODIGO_REPRESENTANTE, "
           "REP.RAZAO_SOCIAL "
           "ORDER BY COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE), P.NUMERO_PEDIDO";
}

namespace {

QString itens(const db::Dialect& d, const QString& pedidos, const QString& ordem) {
    // Shared by the two item queries, which differ only in how they pick the orders and sort. The
    // quantity follows rule Q' and is rounded to a whole number before it is formatted, so 10.4
    // becomes 10. The order table is joined only to check the company.
    return "SELECT IT.SEQUENCIAL_PEDIDO, IT.CODIGO_PRODUTO, " +
           d.fixedDecimals("ROUND(" + regraQ(d, true) + ")", 2) + " AS QUANTIDADE_CAIXA, " +
           d.fixedDecimals(regraW(), 3) + " AS PESO_BRUTO, '0' AS VOLUME, " + cco(regraW()) +
           " AS PESO_CCO "
           "FROM KORVA_VEN.ITEM_PEDIDO IT "
           "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO "
           "LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO "
           "WHERE " +
           pedidos +
           " AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA "
           "ORDER BY " +
           ordem;
}

} // namespace

QString sqlRemessaItensPedido(const db::Dialect& d) {
    // For one order, whose number the caller binds as SEQUENCIAL_PEDIDO besides the company.
    return itens(d, "IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", "IT.CODIGO_PRODUTO");
}

QString sqlRemessaItensMarcados(const db::Dialect& d) {
    // Fetches the items of all marked orders in one run. Sorting by order first keeps each order's
    // rows together, and within an order they come in the same product sequence as in the query
    // above.
    return itens(d, "IT.SEQUENCIAL_PEDIDO IN (" + shell::sqlNumerosDaLista(1) + ")",
                 "IT.SEQUENCIAL_PEDIDO, IT.CODIGO_PRODUTO");
}

QString sqlRemessaVeiculo(const db::Dialect& d) {
    // The capacities are fixed at two decimals before the point is removed, so 12.5 becomes 12.50
    // and then 1250; without that step it would give 125 and the scale would vary from row to row.
    // The bound list holds equipment codes, and inactive vehicles are left out even when listed.
    return "SELECT REPLACE(E.NUMERO_PLACA, ' ', '') AS NUMERO_PLACA, "
           "E.CODIGO_EQUIPAMENTO AS CODIGO, "
           "CASE WHEN E.ATIVO_INATIVO = 'A' THEN '000' ELSE '001' END AS SITUACAO, "
           "REPLACE(" +
           d.fixedDecimals("E.CAPACIDADE_CARGA", 2) + ", '.', '') AS CAPACIDADE_CARGA, REPLACE(" +
           d.fixedDecimals("E.CAPACIDADE_M3", 2) +
           ", '.', '') AS CAPACIDADE_M3 "
           "FROM KORVA_FRO.EQUIPAMENTO E "
           "WHERE E.CODIGO_EQUIPAMENTO IN (" +
           shell::sqlNumerosDaLista(2) +
           ") "
           "AND E.ATIVO_INATIVO = 'A' ORDER BY NUMERO_PLACA";
}

QString sqlConferenciaRemessa() {
    // Unlike the client query, this keeps orders whose state excludes them and marks them with
    // NA_REMESSA 0. Items are read in subqueries, so that several items do not multiply an order's
    // row. PRODUTO_SEM_PESO_MEDIO is the lowest product code whose quantity would divide by 0, or
    // null when there is none; its subquery defines the aliases IT and PR that semPesoMedio()
    // refers to.
    return "SELECT P.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, " + doLocal("ENDERECO") +
           " AS ENDERECO, " + doLocal("NUMERO") + " AS NUMERO, " + doLocal("CIDADE") +
           " AS MUNICIPIO, " + doLocal("BAIRRO") + " AS BAIRRO, " + doLocal("UF") +
           " AS ESTADO, CASE WHEN " + estadoNaRemessa(doLocal("UF")) +
           " THEN 1 ELSE 0 END AS NA_REMESSA, " + doLocal("LATITUDE") + " AS LATITUDE, " +
           doLocal("LONGITUDE") +
           " AS LONGITUDE, REP.RAZAO_SOCIAL AS NOME_REPRESENTANTE, "
           "(SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO IT "
           "WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) AS ITENS, "
           "(SELECT MIN(IT.CODIGO_PRODUTO) FROM KORVA_VEN.ITEM_PEDIDO IT "
           "LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO "
           "WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND " +
           semPesoMedio() + " = 1) AS PRODUTO_SEM_PESO_MEDIO " + kPedidosComCliente +
           "LEFT JOIN KORVA_FIN.REPRESENTANTE REP "
           "ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE "
           "WHERE " +
           kPedidosMarcados + " ORDER BY P.SEQUENCIAL_PEDIDO";
}

} // namespace exportacao
