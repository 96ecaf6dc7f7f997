// Two people on one PostgreSQL database at once, as separate programs: one exports the company's
// pending orders while two others import the same planner answer for them.
#include "ExportacaoFixture.h"

#include "db/Query.h"
#include "support/Roteirizacao.h"

#include <QDir>
#include <QFile>

namespace {

class DuasSessoesTest : public ExportacaoFixture {
  protected:
    testsupport::RoteirizacaoEmCurso iniciar(const QStringList& argumentos) {
        return {QStringList{"--db", url(), "--empresa", "1"} + argumentos};
    }

    // A Roadnet answer: every order on one route of vehicle ABC1234.
    QString resposta(const QList<qint64>& pedidos) {
        const QString caminho = pasta.filePath("roadnet.txt");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < pedidos.size(); ++i)
            f.write(
                QString("ABC1234;12;%1;2024-03-10;%2;1\r\n").arg(i + 1).arg(pedidos[i]).toLatin1());
        return caminho;
    }

    int repetidos(const QString& tabela) {
        return db::scalar("SELECT COUNT(*) FROM (SELECT SEQUENCIAL_PEDIDO FROM " + tabela +
                          " GROUP BY SEQUENCIAL_PEDIDO HAVING COUNT(*) > 1) R")
            .toInt();
    }
};

} // namespace

KORVA_BOTH_BACKENDS(DuasSessoesTest);

// No order gets two records or two manifests, and the export's key list holds its own orders
// only (the imports fill key 1 too, with their inconsistencies).
TEST_P(DuasSessoesTest, ExportAndImportsAtOnceKeepOneRecordAndOneManifestPerOrder) {
    if (backend() == testsupport::Backend::Sqlite)
        GTEST_SKIP() << "one SQLite file has one writer at a time";
    layout(5);
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 10}, {"NUMERO_PLACA", "ABC1234"}, {"ATIVO_INATIVO", "A"}});
    QList<qint64> pedidos;
    for (qint64 p = 7001; p <= 7150; ++p) {
        pedido(p);
        item(p);
        pedidos << p;
    }
    const QString arquivo = resposta(pedidos);

    auto exportacao =
        iniciar({"exportar", "--de", "01/03/2024", "--ate", "31/03/2024", "--todos", "--sim"});
    auto primeira = iniciar({"importar", "--arquivo", arquivo});
    auto segunda = iniciar({"importar", "--arquivo", arquivo});
    const auto exportou = exportacao.concluir();
    const auto a = primeira.concluir();
    const auto b = segunda.concluir();

    EXPECT_EQ(exportou.codigo, 0) << exportou.erro.toStdString();
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 150);
    EXPECT_EQ(repetidos("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    EXPECT_EQ(linhas(diretorio + "/Pedido-" + QDate::currentDate().toString("dd-MM-yyyy") + ".txt")
                  .size(),
              150);

    EXPECT_EQ((a.codigo == 0) + (b.codigo == 0), 1) << a.erro.toStdString() << b.erro.toStdString();
    EXPECT_EQ(repetidos("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 0);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1);
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 150);
}

// Two runs of one company's export at once take turns: one sends every order, the other finds
// them sent and says so with its own exit status; each order is in one file and one record.
TEST_P(DuasSessoesTest, TwoExportsOfOneCompanySendEachOrderOnce) {
    layout(3);
    for (qint64 p = 7001; p <= 7060; ++p) {
        pedido(p);
        item(p);
    }
    const QStringList exportar{"exportar",   "--de",    "01/03/2024", "--ate",
                               "31/03/2024", "--todos", "--sim"};
    auto primeira = iniciar(exportar);
    auto segunda = iniciar(exportar);
    const auto a = primeira.concluir();
    const auto b = segunda.concluir();

    EXPECT_EQ(std::min(a.codigo, b.codigo), 0) << a.erro.toStdString() << b.erro.toStdString();
    const auto& vazia = a.codigo == 0 ? b : a;
    EXPECT_EQ(vazia.codigo, 3) << vazia.saida.toStdString() << vazia.erro.toStdString();
    EXPECT_TRUE(vazia.saida.contains("Nenhum pedido pendente no período."))
        << vazia.saida.toStdString();
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 60);
    EXPECT_EQ(repetidos("KORVA_VEN.PEDIDO_INTEGRACAO"), 0);
    EXPECT_EQ(QDir(diretorio).entryList({"REMESSA_PEDIDO*"}, QDir::Files).size(), 1);
}
