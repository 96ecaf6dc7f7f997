// The statements of the three order lists, written once for the three of them: an inner set of
// orders chosen by company, period and list, the items totalled per order in a sub-select, the
// client's telephone looked up once per client, then one row per order with its client and
// delivery address.
#include "console/ListasPedidos.h"

#include "db/Dialect.h"

#include <QVector>

namespace console {

namespace {

enum Lista : unsigned { P = 1, I = 2, E = 4, Todas = P | I | E };

unsigned bit(ListaPedidos lista) {
    switch (lista) {
    case ListaPedidos::Pendentes:
        return P;
    case ListaPedidos::Inconsistentes:
        return I;
    case ListaPedidos::Enviados:
        return E;
    }
    // Reached only by a value outside the three enumerators; 0 shares no bit with a mask, so no
    // column would be picked.
    return 0;
}

// One output column: the SQL expression `valor` under the alias `nome`, for the lists in `listas`.
// Two entries may share a name as long as their masks do not overlap, as SITUACAO_SINTEGRA does
// for P and for I; an overlap would give one list two columns of the same name.
struct Coluna {
    QString nome;
    QString valor;
    unsigned listas;
};

// Address data come from the order's delivery place when it has one, else from the client.
const QString kTemLocalEntrega = "COALESCE(PED.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0";

// The choice is made per order, not per field: once the order has a delivery place, an empty
// LE.CEP stays empty and the client's CEP is not used. The expression relies on the aliases PED,
// LE and C that juncoes() sets up.
QString doEndereco(const QString& coluna) {
    return QString("CASE WHEN %1 THEN LE.%2 ELSE C.%2 END").arg(kTemLocalEntrega, coluna);
}

// NULLIF turns '' into NULL first, so an empty text and a NULL both come out as one blank.
QString brancoSeVazio(const QString& valor) {
    return "COALESCE(NULLIF(" + valor + ", ''), ' ')";
}

// Cuts the program's result to `tamanho` characters. The second arg() replaces the lowest marker
// still in the string, %3, so `valor` must not carry a numbered marker of its own.
QString somenteNumeros(const db::Dialect& d, const QString& valor, int tamanho) {
    return QString("SUBSTR(%1(%2), 1, %3)").arg(d.program("KORVA.SO_NUMERO"), valor).arg(tamanho);
}

// The comma is added only together with a number: street RUA A with number 12 gives "RUA A, 12",
// and without a number just "RUA A".
QString endereco() {
    const QString numero = doEndereco("NUMERO");
    return QString("COALESCE(%1, '') || CASE WHEN COALESCE(%2, '') <> '' THEN ', ' || %2 "
                   "ELSE '' END")
        .arg(doEndereco("ENDERECO"), numero);
}

// The order of the entries is the order of the columns in the SELECT. An expression may use only
// aliases that juncoes() joins for every list in its mask: CP and TC exist for Pendentes alone, so
// their columns must stay at P. The table is built on each call because CEP depends on the
// dialect.
QVector<Coluna> colunas(const db::Dialect& d) {
    return {
        {"SELECIONADO", "0", Todas},
        {"SEQUENCIAL_PEDIDO", "PED.SEQUENCIAL_PEDIDO", Todas},
        {"PEDIDO_INATIVO", "CASE WHEN PED.SITUACAO = 'C' THEN 'S' END", Todas},
        {"SITUACAO", "PED.SITUACAO", Todas},
        {"SITUACAO_SINTEGRA", "PED.SITUACAO_SINTEGRA", P},
        {"SITUACAO_SINTEGRA", "CASE WHEN PED.SITUACAO_SINTEGRA = 'B' THEN 'Bloqueado na SEFAZ' END",
         I},
        {"DATA_EMISSAO", "PED.DATA_EMISSAO", Todas},
        {"DATA_ENTREGA", "PED.DATA_ENTREGA", Todas},
        {"SEQUENCIAL_ROMANEIO", "PED.SEQUENCIAL_ROMANEIO", P | I},
        {"CODIGO_EMPRESA", "PED.CODIGO_EMPRESA", P},
        {"OBSERVACAO_PEDIDO",
         "SUBSTR(COALESCE(NULLIF(PED.OBSERVACAO_PEDIDO, ''), C.NOME_FANTAZIA), 1, 20)", Todas},
        {"TEMPO_SERVICO", "COALESCE(PED.HORA_FINAL - PED.HORA_INICIAL, 20)", Todas},
        {"TOTAL_QTDE", "S.TOTAL_QTDE", Todas},
        {"TOTAL_PESO", "S.TOTAL_PESO", Todas},
        {"VALOR_TOTAL", "S.VALOR_TOTAL", Todas},
        {"CODIGO_CLIENTE", "C.CODIGO_CLIENTE", Todas},
        {"RAZAO_SOCIAL", "C.RAZAO_SOCIAL", Todas},
        {"NOME_FANTAZIA", "C.NOME_FANTAZIA", Todas},
        {"CGC", "C.CGC", P},
        {"TIPO_PESSOA", "C.TIPO_PESSOA", P},
        {"INSCRICAO_ESTADUAL", "C.INSCRICAO_ESTADUAL", P},
        {"E_MAIL", "C.E_MAIL", P},
        {"CONTATO", "C.CONTATO", P},
        {"ID_INTEGRACAO_RAVEX", "C.ID_INTEGRACAO_RAVEX", P},
        {"ENDERECO", endereco(), Todas},
        {"NUMERO", "COALESCE(NULLIF(" + doEndereco("NUMERO") + ", ''), '0')", P | I},
        {"BAIRRO", brancoSeVazio(doEndereco("BAIRRO")), Todas},
        {"CIDADE", brancoSeVazio(doEndereco("CIDADE")), Todas},
        {"UF", brancoSeVazio(doEndereco("UF")), Todas},
        {"ESTADO",
         brancoSeVazio(QString("CASE WHEN %1 THEN EL.NOME ELSE E.NOME END").arg(kTemLocalEntrega)),
         Todas},
        {"CEP", somenteNumeros(d, doEndereco("CEP"), 10), Todas},
        {"TELEFONE", "TEL.TELEFONE", Todas},
        {"FAX", "TEL.TELEFONE", Todas},
        {"ID_ENTRADA", "'A'", Todas},
        {"SEQUENCIAL_REGIAO_VENDA", "RV.SEQUENCIAL_REGIAO_VENDA", Todas},
        {"NOME", "RV.NOME", Todas},
        {"REPRESENTANTE", "R.NOME_FANTAZIA", Todas},
        {"CODIGO_REPRESENTANTE", "R.CODIGO_REPRESENTANTE", P},
        {"CONSULTA_SEFAZ", "COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 0)", P},
        {"DESCRICAO_TIPO_CLIENTE", "TC.DESCRICAO", P},
        {"NOME_ARQUIVO", "S.NOME_ARQUIVO", E},
    };
}

// The order's date column chosen by ROTEIRIZAR_PEDIDOS_FILTRO of its company.
struct FiltroData {
    // Compared with ROTEIRIZAR_PEDIDOS_FILTRO and pasted into the SQL between quotes, so it must
    // stay a constant of the program.
    const char* filtro;
    // A column of PEDIDO without its alias; conjuntoPedidos() puts "PED." before it.
    const char* coluna;
};
// Each entry becomes one branch of the inner set. A company whose filter is none of these letters
// matches no branch, and its lists come out empty.
const FiltroData kFiltrosData[] = {
    {"F", "DATA_FATURAMENTO"}, {"E", "DATA_EMISSAO"}, {"T", "DATA_ENTREGA"}};

// Pendentes and Inconsistentes share the whole base condition and part only on SITUACAO_SINTEGRA.
// COALESCE makes a NULL there count as 'N'; without it the comparison would be unknown and the
// order would vanish from both lists.
QString condicaoLista(ListaPedidos lista) {
    const QString pendente = "PED.FECHADO = 1 AND PED.SITUACAO = PAR.ROTEIRIZAR_PEDIDOS "
                             "AND PED.SITUACAO NOT IN ('C', 'R') AND NOT EXISTS (SELECT 1 "
                             "FROM KORVA_VEN.PEDIDO_INTEGRACAO PIN "
                             "WHERE PIN.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO)";
    switch (lista) {
    case ListaPedidos::Pendentes:
        return pendente + " AND COALESCE(PED.SITUACAO_SINTEGRA, 'N') <> 'B'";
    case ListaPedidos::Inconsistentes:
        return pendente + " AND COALESCE(PED.SITUACAO_SINTEGRA, 'N') = 'B'";
    case ListaPedidos::Enviados:
        // PIN here is the join that conjuntoPedidos() adds for Enviados alone, not the PIN inside
        // the NOT EXISTS above, which is local to that sub-select.
        return "PIN.SITUACAO_INTEGRACAO = 'E'";
    }
    return {};
}

// One branch per date filter: the lower bound is compared with the column itself so the
// company-and-date index serves; the upper bound with the column's day, so the whole final day
// counts. A company has one filter, so at most one branch yields rows.
QString conjuntoPedidos(ListaPedidos lista, const db::Dialect& d) {
    // Only the sent list joins PEDIDO_INTEGRACAO and has a file name. The other two supply a typed
    // NULL in its place, so pedidosComTotais() can group by NOME_ARQUIVO whatever the list.
    const bool enviados = lista == ListaPedidos::Enviados;
    QStringList ramos;
    for (const FiltroData& f : kFiltrosData) {
        const QString data = QString("PED.") + f.coluna;
        // CODIGO_CLIENTE is the consignee when the order has one, else the buyer; the later joins
        // for client and telephone follow this choice. The same three parameter names appear in
        // every branch. All markers are filled in one arg() call, so text put in for one marker is
        // not searched for others.
        ramos << QString("SELECT PED.SEQUENCIAL_PEDIDO, "
                         "COALESCE(PED.CODIGO_CLIENTE_REMESSA, PED.CODIGO_CLIENTE) CODIGO_CLIENTE, "
                         "%1 NOME_ARQUIVO "
                         "FROM KORVA_VEN.PEDIDO PED "
                         "JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = PED.CODIGO_EMPRESA "
                         "%2"
                         "WHERE PED.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                         "AND PAR.ROTEIRIZAR_PEDIDOS_FILTRO = '%3' "
                         "AND %4 >= :DATA_INICIAL AND %5 <= :DATA_FINAL AND %6")
                     .arg(enviados ? "PIN.NOME_ARQUIVO" : "CAST(NULL AS VARCHAR(500))",
                          enviados ? "JOIN KORVA_VEN.PEDIDO_INTEGRACAO PIN "
                                     "ON PIN.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO "
                                   : "",
                          f.filtro, data, d.truncDay(data), condicaoLista(lista));
    }
    // The branches exclude each other by filter letter, so UNION ALL loses nothing by skipping the
    // duplicate removal of a plain UNION.
    return ramos.join(" UNION ALL ");
}

// Per item: volumes, weight and value (rounded to cents) by shipped state and kind of unit.
const QString kUnitario = "I.TIPO_UNIDADE_MEDIDA = 'U'";
// A NULL in EXPEDIDO makes this unknown, so the item falls through to the cases for goods not yet
// shipped.
const QString kExpedido = "I.EXPEDIDO = 1";
// The weight unit decides when it is filled in, else the unit of measure; with both NULL the
// product does not count as sold by the kilo.
const QString kEmQuilos = "COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'";
// Only a NULL average falls back to the product's net weight; a stored 0 stays 0.
const QString kPesoMedio = "COALESCE(I.PESO_MEDIO_ESTOQUE, COALESCE(PR.PESO_LIQUIDO, 0))";

// The shipped figure when there is one, else the ordered quantity: with 12 ordered, a shipped 10
// gives 10, while 0 or NULL gives 12.
QString ouQuantidade(const QString& coluna) {
    return QString("CASE WHEN COALESCE(%1, 0) = 0 THEN I.QUANTIDADE ELSE %1 END").arg(coluna);
}

} // namespace

QString sqlVolumesItem() {
    const QString razao = "1.0 * I.QUANTIDADE / NULLIF(" + kPesoMedio + ", 0)";
    return QString("CASE WHEN %1 THEN %2 WHEN %3 THEN COALESCE(I.QUANTIDADE, 1) "
                   "WHEN COALESCE(%4, 0) < 1 THEN 1 ELSE %4 END")
        .arg(kExpedido, ouQuantidade("I.QUANTIDADE_EXPEDIDO"), kUnitario, razao);
}

QString sqlPesoItem() {
    return QString("CASE WHEN %1 AND COALESCE(I.MODO_EMBARQUE, ' ') <> 'B' THEN %2 "
                   "WHEN %3 THEN I.QUANTIDADE * %4 ELSE COALESCE(I.QUANTIDADE, 0) END")
        .arg(kExpedido, ouQuantidade("I.QUANTIDADE_PESO"), kUnitario, kPesoMedio);
}

namespace {

// Picks the quantity that the unit price applies to. For 10 unshipped units of net weight 2.5 at a
// price of 4.00, a product in KG is worth 25 x 4.00 = 100.00 and one in another unit 10 x 4.00 =
// 40.00.
QString valorItem() {
    const QString pesoExpedido = "CASE WHEN COALESCE(I.QUANTIDADE_PESO, 0) = 0 "
                                 "THEN I.QUANTIDADE * PR.PESO_LIQUIDO ELSE I.QUANTIDADE_PESO END";
    // The order of the WHENs matters: the second one takes every unit item, so the narrower test
    // for kilos must come before it.
    const QString expedido =
        QString("CASE WHEN %1 AND %2 THEN %3 WHEN %1 THEN %4 ELSE %5 END")
            .arg(kUnitario, kEmQuilos, pesoExpedido, ouQuantidade("I.QUANTIDADE_EXPEDIDO"),
                 ouQuantidade("I.QUANTIDADE_PESO"));
    const QString aExpedir = QString("CASE WHEN %1 AND %2 THEN I.QUANTIDADE * PR.PESO_LIQUIDO "
                                     "WHEN %1 THEN I.QUANTIDADE ELSE COALESCE(I.QUANTIDADE, 0) END")
                                 .arg(kUnitario, kEmQuilos);
    // Rounding happens per item, before pedidosComTotais() sums, so the total adds whole cents.
    // The outer COALESCE makes an item with a NULL price or weight count as 0.
    return QString("COALESCE(ROUND(CASE WHEN %1 THEN %2 ELSE %3 END * I.VALOR_UNITARIO, 2), 0)")
        .arg(kExpedido, expedido, aExpedir);
}

// The orders of the inner set that have an item without label, with their item totals: the
// driving rows of the list.
QString pedidosComTotais() {
    return QString("SELECT S.SEQUENCIAL_PEDIDO, S.CODIGO_CLIENTE, S.NOME_ARQUIVO, "
                   "SUM(%1) TOTAL_QTDE, SUM(%2) TOTAL_PESO, SUM(%3) VALOR_TOTAL "
                   "FROM PED_SEL S "
                   "JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO "
                   "JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO "
                   "GROUP BY S.SEQUENCIAL_PEDIDO, S.CODIGO_CLIENTE, S.NOME_ARQUIVO "
                   "HAVING SUM(CASE WHEN COALESCE(I.ROTULO, '') = '' THEN 1 ELSE 0 END) > 0")
        .arg(sqlVolumesItem(), sqlPesoItem(), valorItem());
}

// Looked up once per client of the list: the materialized set keeps the planner from calling
// the host program once per order.
QString telefones(const db::Dialect& d) {
    const QString telefone =
        d.program("KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE") + "(CT.ID_ENTIDADE, NULL)";
    // The clients come from PED_SEL, before the label test, so the set covers each client that
    // PEDIDOS can still hold.
    return QString("SELECT CT.CODIGO_CLIENTE, %1 TELEFONE FROM KORVA_FIN.CLIENTE CT "
                   "WHERE CT.CODIGO_CLIENTE IN (SELECT CODIGO_CLIENTE FROM PED_SEL)")
        .arg(somenteNumeros(d, telefone, 20));
}

// The client is joined by S.CODIGO_CLIENTE, the one chosen in conjuntoPedidos(), not by the
// order's own column. Delivery place, sales region and telephone are optional and use LEFT JOIN;
// an order without a matching state or representative leaves the list. Every fragment ends in a
// blank because more text is appended to it.
QString juncoes(ListaPedidos lista) {
    QString sql = "FROM PEDIDOS S "
                  "JOIN KORVA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO "
                  "JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE "
                  "JOIN KORVA_MAT.ESTADO E ON E.UF = C.UF "
                  "LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE "
                  "ON LE.SEQUENCIAL_LOCAL_ENTREGA = PED.SEQUENCIAL_LOCAL_ENTREGA "
                  "LEFT JOIN KORVA_MAT.ESTADO EL ON EL.UF = LE.UF "
                  "LEFT JOIN KORVA_FIN.REGIAO_VENDA RV "
                  "ON RV.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA "
                  "JOIN KORVA_FIN.REPRESENTANTE R "
                  "ON R.CODIGO_REPRESENTANTE = PED.CODIGO_REPRESENTANTE "
                  "LEFT JOIN TELEFONES TEL ON TEL.CODIGO_CLIENTE = S.CODIGO_CLIENTE ";
    // These tables are read only by columns masked P. The category is an inner join, so a pending
    // order needs one to be listed.
    if (lista == ListaPedidos::Pendentes)
        sql += "JOIN KORVA_VEN.CATEGORIA_PEDIDO CP "
               "ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO "
               "LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC "
               "ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE ";
    return sql;
}

} // namespace

QString sqlListaPedidos(ListaPedidos lista, const db::Dialect& dialect) {
    QStringList selecionadas;
    // For Inconsistentes the bit is 2: a mask of P | I, 3, keeps the column, and a mask of P, 1,
    // drops it.
    for (const Coluna& c : colunas(dialect))
        if (c.listas & bit(lista))
            selecionadas << c.valor + " " + c.nome;
    // PED_SEL must come first, as both PEDIDOS and TELEFONES select from it.
    return "WITH PED_SEL AS (" + conjuntoPedidos(lista, dialect) + "), PEDIDOS AS (" +
           pedidosComTotais() + "), TELEFONES AS MATERIALIZED (" + telefones(dialect) +
           ") SELECT " + selecionadas.join(", ") + " " + juncoes(lista) +
           "ORDER BY PED.SEQUENCIAL_PEDIDO";
}

} // namespace console
