#include "db/Dataset.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <ctime>

namespace {

using testsupport::Backend;

class DatasetReadTest : public testsupport::DatabaseTest {
  protected:
    // One row of every kind of value the lists return, with values bound by name.
    QString sql() const {
        if (backend() == Backend::Sqlite)
            return "SELECT 1 AS I, 2.5 AS D, 'texto' AS T, NULL AS N, "
                   "'2024-12-13 10:35:02' AS S, 'Cuiabá' AS U, x'0102' AS B, "
                   "'2024-13-45 10:00:00' AS X, '10:35' AS H, :P AS P, :Q || ':x' AS Q";
        return "SELECT CAST(1 AS SMALLINT) I2, 7 I4, CAST(1 AS BIGINT) * 1099511627776 I8, "
               "CAST(2.5 AS NUMERIC(10, 2)) NUM, CAST(2.5 AS DOUBLE PRECISION) F8, TRUE B, "
               "'texto' T, CAST(NULL AS VARCHAR(10)) NT, CAST(NULL AS INTEGER) NI, "
               "CAST(NULL AS TIMESTAMP(0)) NS, CAST('2024-12-13 10:35:02' AS TIMESTAMP(0)) S, "
               "CAST('2024-12-13 10:35:02.25' AS TIMESTAMP) SF, CAST('2024-12-13' AS DATE) DT, "
               "CAST('10:35:02' AS TIME) TM, CAST('2024-12-13 10:35:02+00' AS TIMESTAMPTZ) TZ, "
               "CAST('\\x0102' AS BYTEA) BY, 'Cuiabá' U, CAST(:P AS TIMESTAMP(0)) P, "
               "CAST(:Q AS TEXT) || '::x' Q, CAST(1.5 AS REAL) F4";
    }
};

void setZone(const char* zone) {
    qputenv("TZ", zone);
    tzset();
}

// A dataset reads its rows through the database's own interface: every value comes back as the
// driver gives it through Query (same type, same value, nulls with their type), in UTC and in a
// zone that is not.
TEST_P(DatasetReadTest, ValuesAreTheDriversInEveryZone) {
    const QByteArray zone = qgetenv("TZ");
    for (const char* z : {"UTC", "America/Cuiaba"}) {
        setZone(z);
        db::Query query(sql());
        query.bind("P", QDate(2024, 12, 13)).bind("Q", QString("a:b")).exec();
        ASSERT_TRUE(query.next());
        db::Dataset dataset;
        dataset.setSql(sql());
        dataset.setParam("P", QDate(2024, 12, 13));
        dataset.setParam("Q", QString("a:b"));
        dataset.open();
        ASSERT_EQ(dataset.recordCount(), 1);
        ASSERT_EQ(dataset.fieldNames().size(), query.columnCount());
        for (int c = 0; c < query.columnCount(); ++c) {
            const QString name = query.columnName(c);
            const QVariant expected = query.value(c);
            const QVariant got = dataset.value(0, name);
            EXPECT_EQ(dataset.fieldNames()[c], name);
            EXPECT_EQ(got.typeId(), expected.typeId()) << z << " " << name.toStdString();
            EXPECT_EQ(got.isNull(), expected.isNull()) << z << " " << name.toStdString();
            EXPECT_EQ(got, expected) << z << " " << name.toStdString() << " "
                                     << got.toString().toStdString() << " / "
                                     << expected.toString().toStdString();
        }
    }
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// A statement the server refuses is an error, and the dataset stays closed and empty.
TEST_P(DatasetReadTest, RefusedStatementLeavesTheDatasetClosed) {
    db::Dataset dataset;
    dataset.setSql("SELECT NO_SUCH_COLUMN FROM KORVA_VEN.PEDIDO");
    EXPECT_THROW(dataset.open(), std::exception);
    EXPECT_FALSE(dataset.isOpen());
    EXPECT_EQ(dataset.recordCount(), 0);
}

KORVA_BOTH_BACKENDS(DatasetReadTest);

} // namespace
