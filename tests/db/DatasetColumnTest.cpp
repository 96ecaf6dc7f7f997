#include "db/DatasetColumn.h"
#include "db/PostgresDialect.h"
#include "db/SqliteDialect.h"

#include <QByteArray>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

void expectSame(const QVariant& got, const QVariant& expected, int row) {
    EXPECT_EQ(got.typeId(), expected.typeId()) << "row " << row;
    EXPECT_EQ(got.isNull(), expected.isNull()) << "row " << row;
    EXPECT_EQ(got, expected) << "row " << row;
}

} // namespace

// A compact column gives back every value with the type it went in with, the driver's typed
// nulls included; texts kept once per column stay apart; edits replace one cell.
TEST(DatasetColumnTest, ValuesComeBackWithTheirTypes) {
    const QList<QVariant> values{QVariant(),
                                 QVariant(QMetaType::fromType<QString>()),
                                 QVariant(QMetaType::fromType<double>()),
                                 QVariant(7),
                                 QVariant(qlonglong(1) << 40),
                                 QVariant(qulonglong(1) << 63),
                                 QVariant(-2.5),
                                 QVariant(true),
                                 QVariant(QString("Cuiabá")),
                                 QVariant(QString("Cuiabá")),
                                 QVariant(QString("")),
                                 QVariant(QDate(2024, 12, 13)),
                                 QVariant(QByteArray("\x01\x02", 2)),
                                 QVariant(QDateTime(QDate(2024, 12, 13), QTime(0, 0), Qt::UTC))};
    db::DatasetColumn column;
    for (const QVariant& v : values)
        column.append(v);
    ASSERT_EQ(column.size(), values.size());
    for (int row = 0; row < values.size(); ++row)
        expectSame(column.value(row), values[row], row);

    column.set(7, QString("Várzea Grande"));
    column.set(3, 1);
    EXPECT_EQ(column.value(7).toString(), "Várzea Grande");
    EXPECT_EQ(column.value(8).toString(), "Cuiabá");
    expectSame(column.value(3), QVariant(1), 3);
}

// Read through a dialect, a stored date comes back as the dialect's fromRead gives it, as a
// local date and time; other values as they were read.
TEST(DatasetColumnTest, StoredDatesReadBackAsTheDialectGivesThem) {
    const db::SqliteDialect sqlite;
    const db::PostgresDialect postgres;
    const QList<QVariant> read{QString("2024-12-13 23:59:59"), QString("2024-13-45 10:00:00"),
                               QString("2024-12-13"), qlonglong(3),
                               QVariant(QMetaType::fromType<QString>())};
    db::DatasetColumn column;
    for (const QVariant& v : read)
        column.appendRead(v, sqlite);
    for (int row = 0; row < read.size(); ++row)
        expectSame(column.value(row), sqlite.fromRead(read[row]), row);
    EXPECT_EQ(column.value(0).toDateTime().timeSpec(), Qt::LocalTime);

    const QDateTime local(QDate(2024, 3, 1), QTime(8, 30, 15));
    db::DatasetColumn pg;
    pg.appendRead(local, postgres);
    expectSame(pg.value(0), local, 0);
}
