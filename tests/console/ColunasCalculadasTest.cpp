/*
 * Checks the columns that the order lists compute rather than store: totals, address, service time
 * and the cancelled and blocked marks. SetUp writes two orders with their client, delivery place,
 * region and client type; linha then opens one list and copies the order's row into a map, which
 * the tests compare with values worked out by hand. Order 100 is read from the pending list and
 * order 101 from the inconsistent one, or from the sent list once it has been cancelled and marked
 * as sent. A changed item in SetUp therefore changes the totals expected in several tests.
 */
#include "PedidosFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"

namespace {

using console::ListaPedidos;

// Two orders whose totals and address were worked out by hand:
//   100, not shipped, client address:
//     unit box 4 x 2.5 kg at 3.333            -> 4 vol, 10 kg, 13.33
//     unit cheese sold by KG 3 x 1.2 kg at 5  -> 3 vol, 3.6 kg, 18.00
//     weighed meat 7 kg, average 10 kg at 2.1 -> 1 vol (0.7, at least 1), 7 kg, 14.70
//     weighed meat 25 kg, no average (product 10 kg) at 2 -> 2.5 vol, 25 kg, 50.00
//     two unit boxes at 0.004                 -> 1 vol, 2.5 kg, 0.00 each (rounded per item)
//     totals 12.5 vol, 50.6 kg, 96.03
//   101, shipped, delivery place:
//     box: 4 ordered, 3 shipped, 7.4 kg shipped, at 3         -> 3 vol, 7.4 kg, 9.00
//     cheese: 2 ordered, shipped quantity and weight 0, at 10 -> 2 vol, 2 kg, 2 x 1.2 x 10 = 24
//     meat shipped in bulk ("B"): 12 ordered, 2 shipped, 11.5 kg shipped, at 1.02
//                                              -> 2 vol, 12 kg (not shipped weight), 11.73
//     totals 7 vol, 21.4 kg, 44.73
class ColunasCalculadasTest : public PedidosFixture {
  protected:
    void SetUp() override {
        PedidosFixture::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one has to return
        // itself before it uses the database.
        if (IsSkipped())
            return;
        insert("KORVA_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 4}, {"NOME", "NORTE"}});
        insert("KORVA_FIN.TIPO_CLIENTE", {{"SEQUENCIAL_TIPO_CLIENTE", 6}, {"DESCRICAO", "VAREJO"}});
        // There is no WHERE, so every client present at this point gets this address, region and
        // type. The empty BAIRRO and the punctuated CEP are inputs of the address test, which
        // expects a single space and 13010000.
        db::execute("UPDATE KORVA_FIN.CLIENTE SET ENDERECO = 'RUA A', NUMERO = '12', "
                    "BAIRRO = '', CIDADE = 'CAMPINAS', CEP = '13.010-000', CGC = '1.2/3', "
                    "SEQUENCIAL_REGIAO_VENDA = 4, SEQUENCIAL_TIPO_CLIENTE = 6");
        // NUMERO and CIDADE are left out on purpose: the delivery test expects them as 0 and a
        // space, not filled in from the client's 12 and CAMPINAS.
        insert("KORVA_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 70},
                                           {"CODIGO_CLIENTE", 10},
                                           {"ENDERECO", "AV B"},
                                           {"BAIRRO", "CENTRO"},
                                           {"UF", "MG"},
                                           {"CEP", "30.110-000"}});

        // No delivery place is given, so the client's address is expected. The hours 8 to 10.5
        // give the TEMPO_SERVICO of 2.5.
        pedido(100, {{"HORA_INICIAL", 8}, {"HORA_FINAL", 10.5}});
        item(100, {{"QUANTIDADE", 4}, {"VALOR_UNITARIO", 3.333}});
        item(100, {{"CODIGO_PRODUTO", 2}, {"QUANTIDADE", 3}, {"VALOR_UNITARIO", 5}});
        item(100, {{"CODIGO_PRODUTO", 3},
                   {"TIPO_UNIDADE_MEDIDA", "P"},
                   {"QUANTIDADE", 7},
                   {"PESO_MEDIO_ESTOQUE", 10},
                   {"VALOR_UNITARIO", 2.1}});
        // Without PESO_MEDIO_ESTOQUE the divisor has to come from the product: 25 / 10 = 2.5
        // volumes. The fraction stays because only results under 1 are raised to 1, as with the
        // 0.7 of the item before.
        item(100, {{"CODIGO_PRODUTO", 3},
                   {"TIPO_UNIDADE_MEDIDA", "P"},
                   {"QUANTIDADE", 25},
                   {"VALOR_UNITARIO", 2}});
        // Two equal items show where the rounding happens. Rounded one by one they add 0.00 and
        // the order stays at 96.03; rounding only the sum would give 13.332 + 18 + 14.70 + 50 +
        // 0.008 = 96.04.
        item(100, {{"VALOR_UNITARIO", 0.004}});
        item(100, {{"VALOR_UNITARIO", 0.004}});

        // The B is what the inconsistent list shows as "Bloqueado na SEFAZ". The note is longer
        // than the 20 characters the list is expected to return.
        pedido(101, {{"SEQUENCIAL_LOCAL_ENTREGA", 70},
                     {"OBSERVACAO_PEDIDO", "ENTREGAR PELA MANHA, PORTAO 2"},
                     {"SITUACAO_SINTEGRA", "B"}});
        // Ordered and shipped figures differ so that the total tells which one was used: 3 x 3 =
        // 9.00 for the shipped quantity, where the ordered one would give 12.00, and 7.4 kg
        // instead of 3 x 2.5 = 7.5.
        item(101, {{"EXPEDIDO", 1},
                   {"QUANTIDADE", 4},
                   {"QUANTIDADE_EXPEDIDO", 3},
                   {"QUANTIDADE_PESO", 7.4},
                   {"VALOR_UNITARIO", 3}});
        // Shipped figures of zero fall back to the 2 ordered. The weight expected is then 2 kg,
        // while the value does use the 1.2 kg per unit.
        item(101, {{"CODIGO_PRODUTO", 2},
                   {"EXPEDIDO", 1},
                   {"QUANTIDADE", 2},
                   {"QUANTIDADE_EXPEDIDO", 0},
                   {"QUANTIDADE_PESO", 0},
                   {"VALOR_UNITARIO", 10}});
        // Value and weight part ways here: the value follows the shipped weight, 11.5 x 1.02 =
        // 11.73, but the weight column is expected to show 12.
        item(101, {{"CODIGO_PRODUTO", 3},
                   {"TIPO_UNIDADE_MEDIDA", "P"},
                   {"EXPEDIDO", 1},
                   {"MODO_EMBARQUE", "B"},
                   {"QUANTIDADE", 12},
                   {"QUANTIDADE_EXPEDIDO", 2},
                   {"QUANTIDADE_PESO", 11.5},
                   {"PESO_MEDIO_ESTOQUE", 6},
                   {"VALOR_UNITARIO", 1.02}});
    }

    // The row of the order in the list, as text ("" for null, numbers to 4 decimals).
    QVariantMap linha(ListaPedidos tipo, qint64 pedido) {
        db::Dataset pedidos;
        // The period is a single day, given as both its first and its last day.
        console::abrirListaPedidos(pedidos, tipo, 1, dia(10), dia(10));
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing order is
        // reported here and the caller's own checks still run.
        EXPECT_TRUE(pedidos.locate("SEQUENCIAL_PEDIDO", pedido)) << pedido;
        QVariantMap valores;
        // The values are copied because the dataset is local and gone when the caller compares
        // them. With no current row, each column gets a null value instead of being read.
        for (const QString& campo : pedidos.fieldNames())
            valores[campo] = pedidos.eof() ? QVariant() : pedidos.field(campo);
        return valores;
    }

    // A null or missing column becomes 0, so it shows up as a failed comparison.
    static double numero(const QVariant& v) { return v.toDouble(); }
};

TEST_P(ColunasCalculadasTest, TotalsOfUnitAndWeighedItemsNotShipped) {
    const QVariantMap p = linha(ListaPedidos::Pendentes, 100);
    // 4 + 3 + 1 + 2.5 + 1 + 1 volumes. This sum is exact in binary, while the weights and values
    // with decimal fractions need a tolerance.
    EXPECT_DOUBLE_EQ(numero(p["TOTAL_QTDE"]), 12.5);
    EXPECT_NEAR(numero(p["TOTAL_PESO"]), 50.6, 1e-9);
    EXPECT_NEAR(numero(p["VALOR_TOTAL"]), 96.03, 1e-9);
}

TEST_P(ColunasCalculadasTest, TotalsOfShippedItems) {
    const QVariantMap p = linha(ListaPedidos::Inconsistentes, 101);
    // 3 + 2 + 2 volumes: shipped quantities where there are any, the ordered quantity for the
    // cheese.
    EXPECT_DOUBLE_EQ(numero(p["TOTAL_QTDE"]), 7);
    EXPECT_NEAR(numero(p["TOTAL_PESO"]), 21.4, 1e-9);
    EXPECT_NEAR(numero(p["VALOR_TOTAL"]), 44.73, 1e-9);
}

TEST_P(ColunasCalculadasTest, ClientAddressAndOrderColumns) {
    const QVariantMap p = linha(ListaPedidos::Pendentes, 100);
    // A null value turns into an empty string, so an expected "" accepts both. The order has no
    // note of its own, and the text expected for OBSERVACAO_PEDIDO is again 20 characters, its
    // trailing space included.
    const QVector<QPair<QString, QString>> esperado{
        {"ENDERECO", "RUA A, 12"},
        {"NUMERO", "12"},
        {"BAIRRO", " "},
        {"CIDADE", "CAMPINAS"},
        {"UF", "SP"},
        {"ESTADO", "SAO PAULO"},
        {"CEP", "13010000"},
        {"TELEFONE", "1932321000"},
        {"FAX", "1932321000"},
        {"OBSERVACAO_PEDIDO", "FANTASIA DO CLIENTE "},
        {"PEDIDO_INATIVO", ""},
        {"ID_ENTRADA", "A"},
        {"NOME", "NORTE"},
        {"REPRESENTANTE", "ZECA"},
        {"CGC", "1.2/3"},
        {"DESCRICAO_TIPO_CLIENTE", "VAREJO"},
        {"SITUACAO_SINTEGRA", ""},
    };
    for (const auto& [coluna, valor] : esperado)
        EXPECT_EQ(p[coluna].toString(), valor) << coluna.toStdString();
    EXPECT_DOUBLE_EQ(numero(p["TEMPO_SERVICO"]), 2.5);
    EXPECT_EQ(p["CONSULTA_SEFAZ"].toInt(), 1);
    EXPECT_EQ(p["SELECIONADO"].toInt(), 0);
    EXPECT_EQ(p["CODIGO_REPRESENTANTE"].toInt(), 1);
    EXPECT_EQ(p["DATA_EMISSAO"].toDateTime(), momento(10));
}

TEST_P(ColunasCalculadasTest, DeliveryPlaceAddressAndBlockedReason) {
    const QVariantMap p = linha(ListaPedidos::Inconsistentes, 101);
    // ENDERECO stands without a number, unlike the client's "RUA A, 12", because the delivery
    // place has none.
    const QVector<QPair<QString, QString>> esperado{
        {"ENDERECO", "AV B"},
        {"NUMERO", "0"},
        {"BAIRRO", "CENTRO"},
        {"CIDADE", " "},
        {"UF", "MG"},
        {"ESTADO", "MINAS GERAIS"},
        {"CEP", "30110000"},
        {"OBSERVACAO_PEDIDO", "ENTREGAR PELA MANHA,"},
        {"SITUACAO_SINTEGRA", "Bloqueado na SEFAZ"},
    };
    for (const auto& [coluna, valor] : esperado)
        EXPECT_EQ(p[coluna].toString(), valor) << coluna.toStdString();
    // Order 101 sets neither HORA_INICIAL nor HORA_FINAL, and 20 is the time expected in that
    // case.
    EXPECT_DOUBLE_EQ(numero(p["TEMPO_SERVICO"]), 20);
}

TEST_P(ColunasCalculadasTest, SentListBringsFileNameAndCancelledMark) {
    // The cancellation must change only the PEDIDO_INATIVO mark: the order stays on the sent list
    // and keeps the total of 44.73.
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 101");
    integracao(101, "E", "PEDIDOS_0310.TXT");
    const QVariantMap p = linha(ListaPedidos::Enviados, 101);
    EXPECT_EQ(p["NOME_ARQUIVO"].toString(), "PEDIDOS_0310.TXT");
    EXPECT_EQ(p["PEDIDO_INATIVO"].toString(), "S");
    EXPECT_NEAR(numero(p["VALOR_TOTAL"]), 44.73, 1e-9);
}

// Parameterized tests run only once instantiated; the macro may stand before or after them.
KORVA_BOTH_BACKENDS(ColunasCalculadasTest);

} // namespace
