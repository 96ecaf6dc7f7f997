/*
 * Checks orders for problems before an export and compares the resulting list, row by row, with
 * the expected order, severity and text. Orders are seeded without faults by default, and each
 * test overrides the one value that should cause a problem. The input is collected first, a hook
 * may then change the database, and the check runs last, so data that changes under an open list
 * can be tried. Errors make the command exit with 1, while warnings alone do not.
 */
#include "export/ValidacaoExportacao.h"
#include "ExportacaoFixture.h"
#include "db/Query.h"
#include "registration/CacheCadastro.h"
#include "support/Roteirizacao.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The check before an export on the small host database: one order per kind of problem.
class ValidacaoExportacaoTest : public ExportacaoFixture {
  protected:
    void SetUp() override {
        ExportacaoFixture::SetUp();
        // A skip in the base SetUp only leaves that function; without this test the update below
        // would run although the fixture had given up.
        if (IsSkipped())
            return;
        // Clients already in the database get coordinates too, so they cause no warning of their
        // own.
        db::execute("UPDATE KORVA_FIN.CLIENTE SET LATITUDE = '-23.55', LONGITUDE = '-46.63'");
    }

    // Order n of its own client (code 10 + n) with one item in units.
    void pedidoDoCliente(qint64 n, const QVariantMap& cliente = {}, const QVariantMap& pedido = {},
                         const QVariantMap& item = {}) {
        // Defaults first, then the caller's values over them. A null passed by the caller also
        // replaces a default, which is how order 7 loses its latitude.
        QVariantMap dados{{"LATITUDE", "-23.55"}, {"LONGITUDE", "-46.63"}};
        for (auto it = cliente.begin(); it != cliente.end(); ++it)
            dados[it.key()] = it.value();
        // The parameters hide the fixture methods of the same names, so the calls need "this".
        this->cliente(10 + n, dados);
        QVariantMap doPedido{{"CODIGO_CLIENTE", 10 + n}};
        for (auto it = pedido.begin(); it != pedido.end(); ++it)
            doPedido[it.key()] = it.value();
        this->pedido(n, doPedido);
        this->item(n, item);
    }

    // "order|severity|problem" of each problem the check lists for the marked orders.
    QStringList validar(QList<qint64> marcados, int* erros = nullptr) {
        // The input is built before the hook runs; swapping the two would hide the change from the
        // test, as the list would already show it.
        const exportacao::EntradaExportacao e = entrada(console::ListaPedidos::Pendentes, marcados);
        antesDeValidar();
        db::Dataset problemas;
        const auto r = exportacao::validarExportacao(e, true, problemas);
        // The count of errors is wanted by one test only, so the pointer may be null.
        if (erros)
            *erros = r.erros;
        QStringList linhas;
        for (int row = 0; row < problemas.recordCount(); ++row)
            linhas << problemas.value(row, "PEDIDO").toString() + "|" +
                          problemas.value(row, "SEVERIDADE").toString() + "|" +
                          problemas.value(row, "PROBLEMA").toString();
        return linhas;
    }

    // Runs between collecting the input and checking it; the default does nothing, so it can be
    // called without a test for emptiness.
    std::function<void()> antesDeValidar = [] {};
};

KORVA_BOTH_BACKENDS(ValidacaoExportacaoTest);

// Order and severity must match exactly, the problem by a fragment. A missing part counts as
// empty, so a malformed line simply fails to match.
MATCHER_P3(Problema, pedido, severidade, trecho, "") {
    const QStringList partes = arg.split('|');
    return partes.value(0) == pedido && partes.value(1) == severidade &&
           partes.value(2).contains(trecho);
}

// Pathfind: every kind of problem once, each listed under its order with its severity; the
// order without problems is not listed; nothing is written.
TEST_P(ValidacaoExportacaoTest, ListsEachProblemOfThePathfindFilesUnderItsOrder) {
    layout(3);
    // Turns the SEFAZ query on for every order category; order 4 depends on it.
    db::execute("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1");
    // The product has no average weight, which matters once order 2 sells it with unit "K".
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 4}, {"DESCRICAO", "SEM PESO"}});
    pedidoDoCliente(1);
    pedidoDoCliente(2, {}, {}, {{"CODIGO_PRODUTO", 4}, {"TIPO_UNIDADE_MEDIDA", "K"}});
    // Seeded complete; it becomes faulty when the hook below deletes its items.
    pedidoDoCliente(3);
    pedidoDoCliente(4, {{"TIPO_PESSOA", "J"}, {"CGC", "11222333000181"}});
    // Stored under the same CGC as the client of order 4, so the check finds this registration,
    // whose cSit of 0 leads to the blocked client.
    registration::gravarCache("11222333000181", "SP",
                              "<retConsCad><cStat>111</cStat><xMotivo>ok</xMotivo><infCad>"
                              "<IE>123</IE><cSit>0</cSit></infCad></retConsCad>");
    pedidoDoCliente(5, {{"RAZAO_SOCIAL", "PADARIA E CONFEITARIA PAO DOURADO DO BAIRRO"}});
    pedidoDoCliente(6, {{"RAZAO_SOCIAL", "PADARIA Ω"}});
    // An explicit null, because leaving the key out would bring the default latitude back.
    pedidoDoCliente(7, {{"LATITUDE", QVariant()}});
    // Client 18 is 10 + 8, the owner of place 80. The place has no coordinates either, but a
    // single problem is expected for it, the delivery abroad.
    pedidoDoCliente(8, {}, {{"SEQUENCIAL_LOCAL_ENTREGA", 80}});
    insert("KORVA_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 80},
                                       {"CODIGO_CLIENTE", 18},
                                       {"ENDERECO", "AV. DEL LIBERTADOR"},
                                       {"UF", "EX"}});
    pedidoDoCliente(9, {}, {{"DATA_ENTREGA", QVariant()}});
    // Someone takes the items of order 3 away while the list is open.
    antesDeValidar = [] {
        db::execute("DELETE FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3");
    };

    int erros = 0;
    EXPECT_THAT(
        validar({1, 2, 3, 4, 5, 6, 7, 8, 9}, &erros),
        ElementsAre(Problema("2", "Erro", "Item 4 pesado sem peso médio"),
                    Problema("3", "Erro", "Pedido sem itens"),
                    Problema("4", "Erro", "Cliente bloqueado na SEFAZ"),
                    Problema("5", "Aviso", "Razão social com 43 caracteres é cortado em 30"),
                    Problema("6", "Aviso",
                             "Razão social tem caracteres que o arquivo grava "
                             "como \"?\": Ω"),
                    Problema("7", "Aviso", "sem coordenadas"),
                    Problema("8", "Aviso", "Entrega no exterior ou sem estado (\"EX\")"),
                    Problema("9", "Aviso", "o arquivo leva a data de emissão")));
    // Orders 2, 3 and 4; the five warnings of orders 5 to 9 are not counted.
    EXPECT_EQ(erros, 3);
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO_INTEGRACAO").toInt(), 0);
    // The check may look at the export directory but must not create it.
    EXPECT_FALSE(QDir(diretorio).exists());

    // The check sees what the run meets: order 2 makes the order file fail.
    antesDeValidar = [] {};
    // Runs the real export on an order the check called an error, to show that the two agree.
    pendentes({2});
    EXPECT_THAT(pessoa.texts("error").join('\n').toStdString(),
                HasSubstr("Não foi possível gerar o arquivo de remessa para pedidos"));
}

// The generic router and Visilog check the list's own values against their widths; only the
// text file has a code page, and only Visilog sends a delivery date.
TEST_P(ValidacaoExportacaoTest, ChecksTheGenericAndVisilogFieldsByTheirOwnWidths) {
    // "PADARIA Ω " has 10 characters, plus 60 gives 70. The Ω is the ninth, so it survives the cut
    // at 60 as well as the one at 50, and its absence from the second list is due to the format
    // and not to the cut.
    const QString nome70 = QString("PADARIA Ω ") + QString(60, u'X');
    pedidoDoCliente(1, {{"RAZAO_SOCIAL", nome70}}, {{"DATA_ENTREGA", QVariant()}});
    // The missing delivery date is not reported for this layout, as it sends none.
    layout(1);
    EXPECT_THAT(
        validar({1}),
        ElementsAre(Problema("1", "Aviso", "Razão social com 70 caracteres é cortado em 60"),
                    Problema("1", "Aviso", "grava como \"?\": Ω")));
    layout(2);
    EXPECT_THAT(
        validar({1}),
        ElementsAre(Problema("1", "Aviso", "Razão social com 70 caracteres é cortado em 50"),
                    Problema("1", "Aviso", "a data prevista de operação vai vazia")));
}

// A blank directory, a file where the directory should be: an error of the whole run.
TEST_P(ValidacaoExportacaoTest, ReportsAnExportDirectoryTheRunCannotWriteTo) {
    layout(5);
    pedidoDoCliente(1);
    // An ordinary file; a path that goes on below it can never become a directory.
    QFile arquivo(pasta.path() + "/arquivo");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // Two blanks count as not configured, the same as an empty path.
    for (const QString& caminho : {QString("  "), arquivo.fileName() + "/remessa"}) {
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :d",
                    {{"d", caminho}});
        const QStringList linhas = validar({1});
        ASSERT_EQ(linhas.size(), 1) << caminho.toStdString();
        // The order column is empty because the problem concerns the whole run and not one order.
        EXPECT_TRUE(linhas[0].startsWith("|Erro|")) << linhas[0].toStdString();
        EXPECT_THAT(linhas[0].toStdString(),
                    HasSubstr(caminho.trimmed().isEmpty() ? "Caminho de exportação não configurado"
                                                          : "não é um diretório"));
    }
}

// roteirizacao validar prints the table and exits non-zero only when an error was found.
TEST_P(ValidacaoExportacaoTest, TheCommandExitsNonZeroOnAnError) {
    layout(3);
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 4}, {"DESCRICAO", "SEM PESO"}});
    // Order 1 yields a warning and order 2 an error, so the two calls below differ in the error
    // alone.
    pedidoDoCliente(1, {}, {{"DATA_ENTREGA", QVariant()}});
    pedidoDoCliente(2, {}, {}, {{"CODIGO_PRODUTO", 4}, {"TIPO_UNIDADE_MEDIDA", "K"}});
    const auto validarPedidos = [this](const QString& pedidos) {
        return testsupport::executarRoteirizacao({"--db", url(), "--empresa", "1", "validar",
                                                  "--de", "01/03/2024", "--ate", "28/03/2024",
                                                  "--pedidos", pedidos});
    };
    const auto aviso = validarPedidos("1");
    EXPECT_EQ(aviso.codigo, 0) << aviso.erro.toStdString();
    // Client 11 is 10 + 1. The table goes to the output and the totals to the error text, so a
    // script can read the table without filtering.
    EXPECT_THAT(aviso.linhas(),
                ElementsAre("PEDIDO\tCLIENTE\tSEVERIDADE\tPROBLEMA\tCORRECAO",
                            "1\t11\tAviso\tPedido sem data de entrega: o arquivo leva a data de "
                            "emissão.\tInforme a data de entrega do pedido."));
    EXPECT_THAT(aviso.erro.toStdString(), HasSubstr("Erros: 0, avisos: 1"));

    const auto erro = validarPedidos("1,2");
    EXPECT_EQ(erro.codigo, 1) << erro.erro.toStdString();
    // The header, the warning of order 1 and the error of order 2.
    EXPECT_EQ(erro.linhas().size(), 3);
    EXPECT_THAT(erro.erro.toStdString(), HasSubstr("Erros: 1, avisos: 1"));
}

} // namespace
