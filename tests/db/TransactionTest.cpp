#include "db/Transaction.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <stdexcept>

using testsupport::DatabaseTest;

namespace {

class TransactionTest : public DatabaseTest {
  protected:
    void addCompany(int code) {
        db::execute("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, 'X')",
                    {{"c", code}});
    }
    int companies() { return count("KORVA_FIS.EMPRESA"); }
};

} // namespace

KORVA_BOTH_BACKENDS(TransactionTest);

// Leaving the block by an exception, or without committing, undoes the block's work.
TEST_P(TransactionTest, RollsBackWhenLeftWithoutCommit) {
    try {
        db::Transaction transaction(connection());
        addCompany(1);
        throw std::runtime_error("failure in the middle");
    } catch (const std::runtime_error&) {
    }
    {
        db::Transaction transaction(connection());
        addCompany(2);
    }
    EXPECT_EQ(companies(), 0);
    EXPECT_FALSE(connection().inTransaction());

    db::Transaction transaction(connection());
    addCompany(3);
    transaction.commit();
    EXPECT_EQ(companies(), 1);
}

// An inner block joins the outer transaction: its commit does not end the outer one, and the
// outer rollback undoes both.
TEST_P(TransactionTest, InnerBlockJoinsTheActiveTransaction) {
    {
        db::Transaction outer(connection());
        addCompany(1);
        {
            db::Transaction inner(connection());
            addCompany(2);
            inner.commit();
        }
        EXPECT_TRUE(connection().inTransaction());
    }
    EXPECT_EQ(companies(), 0);
}
