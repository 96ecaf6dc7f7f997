/*
 * Checks the three order lists and the company list against rows built by hand. A test inserts
 * companies, orders, items and integration rows through the PedidosFixture helpers, then reads the
 * order numbers back with lista() or opens a dataset itself to look at its columns. The helper
 * defaults describe an order that lands in the pending list, so a test names only the columns that
 * take it elsewhere. Company 1 and client 10 already exist when a test body starts, so new rows
 * must use other codes.
 */
#include "PedidosFixture.h"

#include "console/ConsultasConsole.h"
#include "db/Dataset.h"
#include "db/Query.h"

#include <gmock/gmock.h>

using console::ListaPedidos;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ListasPedidosTest : public PedidosFixture {};

// Orders 1..19 of company 1, each showing one rule of the three inner sets.
TEST_P(ListasPedidosTest, EachListHasItsInnerSet) {
    cliente(11, {{"UF", "RJ"}}); // a state missing from the state table
    empresa(2, "OUTRA", 3);
    // An empty map is the fixture's default order. Orders 14 and 15 mirror each other: 14 is
    // delivered to client 11 and left out, 15 is billed to client 11 but delivered to client 10
    // and listed, so the delivery client's state counts when there is one. Order 9 has no delivery
    // client and is judged by client 11 itself. Orders 12 and 13 both lack a category, which keeps
    // 12 out of the pending list but not 13 out of the inconsistent one.
    const QMap<qint64, QVariantMap> pedidos{
        {1, {}},
        {2, {{"FECHADO", 0}}},
        {3, {}},
        {4, {}},
        {5, {{"SITUACAO", "A"}}},
        {6, {{"SITUACAO_SINTEGRA", "B"}}},
        {7, {{"SITUACAO_SINTEGRA", "H"}}},
        {8, {{"SITUACAO", "C"}}},
        {9, {{"CODIGO_CLIENTE", 11}}},
        {10, {}},
        {11, {{"CODIGO_REPRESENTANTE", 99}}},
        {12, {{"SEQUENCIAL_CATEGORIA_PEDIDO", QVariant()}}},
        {13, {{"SEQUENCIAL_CATEGORIA_PEDIDO", QVariant()}, {"SITUACAO_SINTEGRA", "B"}}},
        {14, {{"CODIGO_CLIENTE_REMESSA", 11}}},
        {15, {{"CODIGO_CLIENTE", 11}, {"CODIGO_CLIENTE_REMESSA", 10}}},
        {16, {{"CODIGO_EMPRESA", 2}}},
        {17, {}},
        {18, {{"DATA_EMISSAO", momento(20)}}},
        {19, {{"FECHADO", 0}, {"SITUACAO_SINTEGRA", "B"}}},
    };
    for (auto it = pedidos.begin(); it != pedidos.end(); ++it) {
        pedido(it.key(), it.value());
        // The label on its only item is what takes order 10 out of the pending list.
        item(it.key(), {{"ROTULO", it.key() == 10 ? QVariant("R1") : QVariant()}});
    }
    // Order 17 now has one item without a label and one with R2. The unlabelled item is enough to
    // keep it pending, and it must appear once, not once per item.
    item(17, {{"ROTULO", "R2"}});
    // Status E puts orders 3, 8 and 19 in the sent list, whereas P takes order 4 out of the
    // pending list without placing it in another.
    integracao(3, "E", "PEDIDOS_3.TXT");
    integracao(4, "P");
    integracao(8, "E");
    integracao(19, "E");

    // ElementsAre checks the sequence too: 7 comes before 15, which a sort by text would reverse.
    EXPECT_THAT(lista(ListaPedidos::Pendentes, dia(1), dia(15)), ElementsAre("1", "7", "15", "17"));
    EXPECT_THAT(lista(ListaPedidos::Inconsistentes, dia(1), dia(15)), ElementsAre("6", "13"));
    // Order 19 is not closed and has Sintegra status B, yet it belongs here and not among the
    // inconsistent ones.
    EXPECT_THAT(lista(ListaPedidos::Enviados, dia(1), dia(15)), ElementsAre("3", "8", "19"));
}

// The chosen date column counts by its day: both bounds and the whole final day are in.
TEST_P(ListasPedidosTest, PeriodTakesWholeDaysOfTheChosenDate) {
    const QVector<QPair<QString, QString>> filtros{
        {"F", "DATA_FATURAMENTO"}, {"E", "DATA_EMISSAO"}, {"T", "DATA_ENTREGA"}};
    // The period asked for is days 10 to 12, so these are the last second before it, its first and
    // last seconds, and the first second after it. A null date must stay out as well.
    const QVector<QPair<QDateTime, bool>> datas{{momento(9, 23, 59, 59), false},
                                                {momento(10, 0, 0, 0), true},
                                                {momento(12, 23, 59, 59), true},
                                                {momento(13, 0, 0, 0), false},
                                                {QDateTime(), false}};
    int codigo = 100;
    for (const auto& [filtro, coluna] : filtros) {
        // codigo starts the rounds at 100, 200 and 300, which gives companies 2, 3 and 4 with
        // orders 101 to 105, 201 to 205 and 301 to 305. Company 1 is already taken by SetUp.
        const int empresaFiltro = codigo / 100 + 1;
        empresa(empresaFiltro, "EMPRESA " + filtro, 3, filtro);
        QStringList esperados;
        for (const auto& [data, dentro] : datas) {
            // The other two dates say the opposite, so only the chosen column decides.
            const QVariant outras = dentro ? momento(1) : momento(11);
            // The coluna entry must stay last: it repeats one of the three date keys, and the
            // later entry replaces the earlier one in the map. For filter F, order 102 ends up
            // invoiced on day 10 at midnight, with its other two dates on day 1.
            pedido(++codigo, {{"CODIGO_EMPRESA", empresaFiltro},
                              {"DATA_FATURAMENTO", outras},
                              {"DATA_EMISSAO", outras},
                              {"DATA_ENTREGA", outras},
                              {coluna, data}});
            item(codigo);
            if (dentro)
                esperados << QString::number(codigo);
        }
        EXPECT_EQ(lista(ListaPedidos::Pendentes, dia(10), dia(12), empresaFiltro), esperados)
            << filtro.toStdString();
        // Integer division drops the order part: 105 / 100 + 1 is 2, so the next round starts from
        // 200.
        codigo = (codigo / 100 + 1) * 100;
    }
}

TEST_P(ListasPedidosTest, UnknownDateFilterListsNothing) {
    // The null must be passed explicitly, because leaving the argument out would store filter E.
    empresa(4, "SEM FILTRO", 3, QVariant());
    empresa(5, "FILTRO X", 3, "X");
    for (int empresaTeste : {4, 5}) {
        // Companies 4 and 5 get orders 40 to 42 and 50 to 52, one shaped for each list: plain,
        // Sintegra status B, and integration status E. They are dated day 10, inside the period of
        // days 1 to 28, so it is the filter that empties the lists.
        pedido(empresaTeste * 10, {{"CODIGO_EMPRESA", empresaTeste}});
        item(empresaTeste * 10);
        pedido(empresaTeste * 10 + 1,
               {{"CODIGO_EMPRESA", empresaTeste}, {"SITUACAO_SINTEGRA", "B"}});
        item(empresaTeste * 10 + 1);
        pedido(empresaTeste * 10 + 2, {{"CODIGO_EMPRESA", empresaTeste}});
        item(empresaTeste * 10 + 2);
        integracao(empresaTeste * 10 + 2, "E");
        for (ListaPedidos tipo :
             {ListaPedidos::Pendentes, ListaPedidos::Inconsistentes, ListaPedidos::Enviados})
            EXPECT_THAT(lista(tipo, dia(1), dia(28), empresaTeste), IsEmpty());
    }
}

TEST_P(ListasPedidosTest, ListsHaveTheirColumns) {
    const QStringList pendentes{"SELECIONADO",
                                "SEQUENCIAL_PEDIDO",
                                "PEDIDO_INATIVO",
                                "SITUACAO",
                                "SITUACAO_SINTEGRA",
                                "DATA_EMISSAO",
                                "DATA_ENTREGA",
                                "SEQUENCIAL_ROMANEIO",
                                "CODIGO_EMPRESA",
                                "OBSERVACAO_PEDIDO",
                                "TEMPO_SERVICO",
                                "TOTAL_QTDE",
                                "TOTAL_PESO",
                                "VALOR_TOTAL",
                                "CODIGO_CLIENTE",
                                "RAZAO_SOCIAL",
                                "NOME_FANTAZIA",
                                "CGC",
                                "TIPO_PESSOA",
                                "INSCRICAO_ESTADUAL",
                                "E_MAIL",
                                "CONTATO",
                                "ID_INTEGRACAO_RAVEX",
                                "ENDERECO",
                                "NUMERO",
                                "BAIRRO",
                                "CIDADE",
                                "UF",
                                "ESTADO",
                                "CEP",
                                "TELEFONE",
                                "FAX",
                                "ID_ENTRADA",
                                "SEQUENCIAL_REGIAO_VENDA",
                                "NOME",
                                "REPRESENTANTE",
                                "CODIGO_REPRESENTANTE",
                                "CONSULTA_SEFAZ",
                                "DESCRICAO_TIPO_CLIENTE"};
    // The shorter lists keep the sequence of the pending one: 39 names less 10 leaves 29, and less
    // 3 plus the file name leaves 27. removeOne ignores a name it cannot find, so a misspelt one
    // surfaces as a failed comparison below.
    QStringList inconsistentes = pendentes;
    for (const char* fora : {"CGC", "CODIGO_EMPRESA", "TIPO_PESSOA", "INSCRICAO_ESTADUAL", "E_MAIL",
                             "CONTATO", "ID_INTEGRACAO_RAVEX", "CODIGO_REPRESENTANTE",
                             "CONSULTA_SEFAZ", "DESCRICAO_TIPO_CLIENTE"})
        inconsistentes.removeOne(fora);
    QStringList enviados = inconsistentes;
    for (const char* fora : {"SITUACAO_SINTEGRA", "NUMERO", "SEQUENCIAL_ROMANEIO"})
        enviados.removeOne(fora);
    enviados << "NOME_ARQUIVO";

    const QVector<QPair<ListaPedidos, QStringList>> casos{
        {ListaPedidos::Pendentes, pendentes},
        {ListaPedidos::Inconsistentes, inconsistentes},
        {ListaPedidos::Enviados, enviados}};
    for (const auto& [tipo, colunas] : casos) {
        // This test inserts no orders, so names and display formats must be present even on an
        // empty list.
        db::Dataset pedidos;
        console::abrirListaPedidos(pedidos, tipo, 1, dia(1), dia(2));
        EXPECT_EQ(pedidos.fieldNames(), colunas);
        EXPECT_EQ(pedidos.displayFormat("TOTAL_PESO"), "##,##0.00");
        EXPECT_EQ(pedidos.displayFormat("TOTAL_QTDE"), "##,##0");
    }
}

// Companies the user may work with, shown as " 01 - NAME" and ordered by that text.
TEST_P(ListasPedidosTest, CompaniesListShowsPermittedCompaniesByCode) {
    empresa(12, "ZETA", 1);
    empresa(3, "BETA", 1);
    empresa(7, "PROIBIDA", 1);
    // Permissions are matched to the database session's user, so the name is asked of the database
    // through the dialect instead of being written here.
    const QString usuario = db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    for (int codigo : {1, 3, 12})
        insert("KORVA.PERMISSAO_USUARIO_EMPRESA",
               {{"USUARIO", usuario}, {"CODIGO_EMPRESA", codigo}});

    db::Dataset empresas;
    empresas.setSql(console::sqlEmpresas(connection().dialect()));
    empresas.open();
    QStringList textos;
    for (int row = 0; row < empresas.recordCount(); ++row)
        textos << empresas.value(row, "CODIGO_EMPRESA").toString() + "=" +
                      empresas.value(row, "RAZAO_SOCIAL").toString();
    // Company 7 has no permission row and is missing. The two-digit padding makes text order agree
    // with the codes: 03 sorts before 12, whereas a bare 3 would sort after it.
    EXPECT_THAT(textos, ElementsAre("1= 01 - ACME", "3= 03 - BETA", "12= 12 - ZETA"));
}

KORVA_BOTH_BACKENDS(ListasPedidosTest);

} // namespace
