/*
 * Creates the demo database in a temporary folder and imports the three answer files found in its
 * retornos folder, expecting a positive result from each.
 */
#include "db/Connection.h"
#include "devdb/DevDb.h"
#include "import/DespachoRetorno.h"
#include "import/ImportacaoVisilog.h"
#include "support/FakeInteracao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The demo database comes with one answer of each format that imports cleanly.
TEST(DemoRetornos, EachAnswerBesideTheDemoDatabaseImports) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("demo.db");
    const auto url = db::DatabaseUrl::parse("sqlite://" + caminho);
    devdb::initDatabase(url, true, {60});
    db::Connection& conexao = db::Connection::named("demo-retornos");
    conexao.attach(db::openDatabase(url, "demo-retornos-sessao"));
    devdb::installHostPrograms(conexao.database());
    // The base connection is given the same database as the named one, so both work on one
    // session; they are detached in reverse order at the end.
    db::Connection& base = db::Connection::dataBase();
    base.attach(conexao.database());
    testsupport::FakeInteracao pessoa;

    // The texts gathered by pessoa are printed only if the expectation fails, to tell why the
    // import refused the file.
    EXPECT_GT(
        importacao::importarArquivoRetorno(1, pasta.filePath("retornos/pathfind.txt")).resultado, 0)
        << pessoa.texts().join('\n').toStdString();
    EXPECT_GT(
        importacao::importarArquivoRetorno(5, pasta.filePath("retornos/roadnet.txt")).resultado, 0)
        << pessoa.texts().join('\n').toStdString();
    QFile visilog(pasta.filePath("retornos/visilog.json"));
    ASSERT_TRUE(visilog.open(QIODevice::ReadOnly));
    EXPECT_GT(importacao::processaRetornoVisilog(QString::fromUtf8(visilog.readAll()), 3).resultado,
              0)
        << pessoa.texts().join('\n').toStdString();
    base.detach();
    conexao.detach();
}
