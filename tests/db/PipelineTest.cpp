#include "db/Pipeline.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "support/SessaoContada.h"
#include "support/TestDatabase.h"

using testsupport::DatabaseTest;

namespace {

class PipelineTest : public DatabaseTest {
  protected:
    void addCompanies(db::Pipeline& pipeline, const QList<int>& codes) {
        for (int code : codes)
            pipeline.add("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                         "VALUES (:c, :nome)",
                         {{"c", code}, {"nome", QString("EMPRESA %1").arg(code)}});
    }
};

} // namespace

KORVA_BOTH_BACKENDS(PipelineTest);

// More statements than one batch, of two texts interleaved, land in order with their values
// (null, text with quotes and accents, numbers).
TEST_P(PipelineTest, RunsEveryStatementInOrderAcrossBatches) {
    db::Pipeline pipeline;
    const int n = db::Pipeline::kBatch * 2 + 7;
    for (int i = 1; i <= n; ++i) {
        pipeline.add("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:c, :n)",
                     {{"c", 7}, {"n", double(i)}});
        if (i % 500 == 0)
            pipeline.add("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = 7 AND NUMERO = :n",
                         {{"n", i - 1}});
    }
    pipeline.add("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (8, :t, :n)",
                 {{"t", "D'ÁGUA ; \"X\""}, {"n", QVariant(QMetaType(QMetaType::Double))}});
    pipeline.run();
    EXPECT_TRUE(pipeline.isEmpty());
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 7"), n - n / 500);
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 7 AND NUMERO = 499"), 0);
    EXPECT_EQ(db::scalar("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 8 AND NUMERO IS "
                         "NULL")
                  .toString(),
              "D'ÁGUA ; \"X\"");
    EXPECT_FALSE(connection().inTransaction());
}

// A statement that fails names its place; run on its own, the pipeline leaves nothing behind,
// and the statements before the failing one can be written again.
TEST_P(PipelineTest, FailureNamesTheStatementAndLeavesNothing) {
    const int before = count("KORVA_FIS.EMPRESA");
    db::Pipeline pipeline;
    addCompanies(pipeline, {1, 2, 3, 2, 4});
    int failed = -1;
    try {
        pipeline.run();
    } catch (const db::PipelineError& e) {
        failed = e.index();
        EXPECT_FALSE(e.connectionLost());
        EXPECT_FALSE(e.text().isEmpty());
    }
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(count("KORVA_FIS.EMPRESA"), before);
    EXPECT_FALSE(connection().inTransaction());

    addCompanies(pipeline, {1, 2, 3, 2, 4});
    pipeline.runFirst(failed);
    EXPECT_EQ(count("KORVA_FIS.EMPRESA"), before + 3);
}

// Inside the caller's transaction the pipeline takes part in it: the caller's rollback undoes it.
TEST_P(PipelineTest, TakesPartInTheCallersTransaction) {
    {
        db::Transaction transaction(connection());
        db::Pipeline pipeline;
        addCompanies(pipeline, {1, 2});
        pipeline.run();
        EXPECT_EQ(count("KORVA_FIS.EMPRESA"), 2);
        EXPECT_TRUE(connection().inTransaction());
    }
    EXPECT_EQ(count("KORVA_FIS.EMPRESA"), 0);
}

// A run of one batch outside a transaction is one unit in one round trip to a server: it lands
// whole, or a failure leaves nothing and the session ready for the next statement.
TEST_P(PipelineTest, OneBatchOnItsOwnIsOneRoundTripAndOneUnit) {
    if (backend() != testsupport::Backend::Postgres)
        GTEST_SKIP() << "round trips are a server's";
    testsupport::SessaoContada sessao(url(), hostSession());
    db::Pipeline pipeline;
    addCompanies(pipeline, {1, 2, 3});
    long long antes = sessao.idasEVoltas();
    pipeline.run();
    EXPECT_EQ(sessao.idasEVoltas() - antes, 1);
    EXPECT_EQ(count("KORVA_FIS.EMPRESA"), 3);

    addCompanies(pipeline, {4, 5, 1, 6});
    antes = sessao.idasEVoltas();
    EXPECT_THROW(pipeline.run(), db::PipelineError);
    EXPECT_EQ(sessao.idasEVoltas() - antes, 1);
    EXPECT_EQ(count("KORVA_FIS.EMPRESA"), 3);
    EXPECT_FALSE(db::Connection::dataBase().inTransaction());
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA").toInt(), 3);
}

// Datasets opened together each get their own rows, every statement seeing what the ones before
// it did; on a server in one round trip. A failure is thrown and leaves nothing written.
TEST_P(PipelineTest, DatasetsOpenedTogetherReadInOrderInOneRoundTrip) {
    std::unique_ptr<testsupport::SessaoContada> sessao;
    if (backend() == testsupport::Backend::Postgres)
        sessao = std::make_unique<testsupport::SessaoContada>(url(), hostSession());
    db::execute("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')");
    db::Dataset escrita, empresas, vazia;
    escrita.setSql("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = :nome WHERE CODIGO_EMPRESA = 1");
    escrita.setParam("nome", QString("D'ÁGUA"));
    empresas.setSql("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE "
                    "CODIGO_EMPRESA >= :de");
    empresas.setParam("de", 1);
    vazia.setSql("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA > 1");
    const long long antes = sessao ? sessao->idasEVoltas() : 0;
    db::Dataset::openTogether({&escrita, &empresas, &vazia});
    if (sessao) {
        EXPECT_EQ(sessao->idasEVoltas() - antes, 1);
    }
    ASSERT_EQ(empresas.recordCount(), 1);
    EXPECT_EQ(empresas.value(0, "RAZAO_SOCIAL").toString(), "D'ÁGUA");
    EXPECT_EQ(empresas.value(0, "CODIGO_EMPRESA").toInt(), 1);
    EXPECT_TRUE(vazia.isOpen());
    EXPECT_TRUE(vazia.isEmpty());

    escrita.setParam("nome", QString("B"));
    db::Dataset falha;
    falha.setSql("SELECT CODIGO_EMPRESA FROM KORVA_FIS.TABELA_QUE_NAO_EXISTE");
    EXPECT_THROW(db::Dataset::openTogether({&escrita, &falha}), db::DbError);
    EXPECT_FALSE(falha.isOpen());
    EXPECT_EQ(db::scalar("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA").toString(),
              backend() == testsupport::Backend::Postgres ? "D'ÁGUA" : "B");
}

// Right after a read left at its end (the driver reads row by row and collects its end only
// with its next statement), a pipeline and datasets opened together still run, their first
// statement's rows whole.
TEST_P(PipelineTest, RunsRightAfterAReadLeftAtItsEnd) {
    db::Pipeline pipeline;
    addCompanies(pipeline, {1, 2, 3});
    pipeline.run();
    db::Query lidas("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
    lidas.exec();
    while (lidas.next())
        pipeline.add("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'X' WHERE CODIGO_EMPRESA = :c",
                     {{"c", lidas.value(0)}});
    pipeline.run();
    EXPECT_EQ(count("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL = 'X'"), 3);

    db::Query outra("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA");
    outra.exec();
    while (outra.next()) {
    }
    db::Dataset todas, uma;
    todas.setSql("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
    uma.setSql("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2");
    db::Dataset::openTogether({&todas, &uma});
    ASSERT_EQ(todas.recordCount(), 3);
    EXPECT_EQ(todas.value(2, "CODIGO_EMPRESA").toInt(), 3);
    ASSERT_EQ(uma.recordCount(), 1);
    EXPECT_EQ(uma.value(0, "RAZAO_SOCIAL").toString(), "X");
}
