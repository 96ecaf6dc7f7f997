#include "db/Pipeline.h"
#include "db/Query.h"
#include "db/Transaction.h"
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
