#include "db/SqliteDialect.h"

#include <QDateTime>
#include <gtest/gtest.h>

// SQLite keeps dates as "YYYY-MM-DD HH:MM:SS" text: exactly that shape reads back as a date,
// any other text stays text.
TEST(SqliteDialectTest, StoredStampsReadAsDatesOtherTextStaysText) {
    const db::SqliteDialect dialect;
    const QDateTime stamp(QDate(2024, 12, 13), QTime(23, 59, 59));
    EXPECT_EQ(dialect.toBind(stamp).toString(), "2024-12-13 23:59:59");
    EXPECT_EQ(dialect.toBind(QDate(2024, 12, 13)).toString(), "2024-12-13 00:00:00");
    EXPECT_EQ(dialect.fromRead(QString("2024-12-13 23:59:59")).toDateTime(), stamp);

    for (const QString& text :
         {QString("2024-12-13T23:59:59"), QString("2024-13-45 10:00:00"),
          QString("2024-12-13 23:59:5x"), QString("2024-12-13"), QString("Rua das Flores, 1234")}) {
        const QVariant read = dialect.fromRead(text);
        EXPECT_EQ(read.typeId(), QMetaType::QString) << text.toStdString();
        EXPECT_EQ(read.toString(), text);
    }
    EXPECT_EQ(dialect.fromRead(42).toInt(), 42);
    EXPECT_TRUE(dialect.fromRead(QVariant()).isNull());
}
