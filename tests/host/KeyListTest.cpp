// Key lists (KORVA.CLAUSULA_IN) are private to the session, with the statements the plug-in uses.
#include "HostFixture.h"

#include "devdb/DevDb.h"

#include <QDateTime>

namespace {

// Another session on the same database, as a second user of the host would have.
class OtherSession {
  public:
    explicit OtherSession(const QString& url, QString name = "korva-test-other-session")
        : name_(std::move(name)) {
        database_ = db::openDatabase(db::DatabaseUrl::parse(url), name_);
        devdb::installHostPrograms(database_);
        connection().attach(database_);
    }
    ~OtherSession() {
        connection().detach();
        database_.close();
        database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    db::Connection& connection() { return db::Connection::named(name_); }

  private:
    QString name_;
    QSqlDatabase database_;
};

class KeyList : public HostFixture {
  protected:
    static void file(int key, const QString& column, const QString& text,
                     db::Connection& on = db::Connection::dataBase()) {
        db::Query query("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , " + column +
                            " ) VALUES ( :CHAVE , :DADOS )",
                        on);
        query.bind("CHAVE", key).bind("DADOS", text).exec();
    }
    static void clear(int key, db::Connection& on = db::Connection::dataBase()) {
        db::Query query("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave", on);
        query.bind("Chave", key).exec();
    }
    static QString numbers(int key, db::Connection& on = db::Connection::dataBase()) {
        db::Query query(QString("SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = %1 "
                                "ORDER BY NUMERO")
                            .arg(key),
                        on);
        query.exec();
        QStringList values;
        while (query.next())
            values << QString::number(query.value(0).toDouble());
        return values.join(" ");
    }
};

TEST_P(KeyList, TwoSessionsNeverSeeEachOthersRows) {
    OtherSession other(url());
    file(1, "NUMERO", "10");
    file(1, "NUMERO", "11");
    file(1, "NUMERO", "20", other.connection());
    file(2, "NUMERO", "30", other.connection());
    EXPECT_EQ(numbers(1), "10 11");
    EXPECT_EQ(numbers(1, other.connection()), "20");
    clear(1);
    EXPECT_EQ(numbers(1), "");
    EXPECT_EQ(numbers(1, other.connection()), "20");
    EXPECT_EQ(numbers(2, other.connection()), "30");
    clear(2, other.connection());
    EXPECT_EQ(numbers(1, other.connection()), "20");
    EXPECT_EQ(count("KORVA.CLAUSULA_IN"), 0);
}

TEST_P(KeyList, TextValuesAreConvertedToTheColumnsType) {
    file(3, "NUMERO", "12.5");
    file(3, "DATA", "2024-12-13 00:00:00");
    file(3, "CARACTER", "ABC-1234");
    EXPECT_EQ(db::scalar("SELECT NUMERO * 2 FROM KORVA.CLAUSULA_IN WHERE CHAVE = 3 AND NUMERO IS "
                         "NOT NULL")
                  .toDouble(),
              25.0);
    EXPECT_EQ(db::scalar("SELECT DATA FROM KORVA.CLAUSULA_IN WHERE CHAVE = 3 AND DATA IS NOT NULL")
                  .toDateTime(),
              QDateTime(QDate(2024, 12, 13), QTime(0, 0)));
    EXPECT_EQ(db::scalar("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 3 AND CARACTER IS "
                         "NOT NULL")
                  .toString(),
              "ABC-1234");
}

// The way the order queries use a list: a sub-select of NUMERO compared with a number column.
TEST_P(KeyList, RestrictsAQueryThroughASubSelect) {
    for (int order : {1, 2, 3})
        insert("KORVA_VEN.PEDIDO",
               {{"SEQUENCIAL_PEDIDO", order}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 5}});
    file(1, "NUMERO", "1");
    file(1, "NUMERO", "3");
    EXPECT_EQ(
        db::scalar("SELECT SUM(SEQUENCIAL_PEDIDO) FROM KORVA_VEN.PEDIDO WHERE "
                   "SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1)")
            .toInt(),
        4);
}

// A session that ended without clearing its lists (its process ended) leaves its rows to the
// next clear of any session; a live session keeps its rows.
TEST_P(KeyList, RowsOfAnEndedSessionGoWithTheNextClear) {
    if (backend() != testsupport::Backend::Postgres)
        GTEST_SKIP() << "a SQLite session is a connection of its own process";
    OtherSession live(url(), "korva-test-live-session");
    file(1, "NUMERO", "40", live.connection());
    {
        OtherSession ended(url());
        file(1, "NUMERO", "50", ended.connection());
        file(2, "CARACTER", "X", ended.connection());
        const QVariant pid = db::scalar("SELECT pg_backend_pid()", {}, ended.connection());
        // Ended from outside, as a lost connection or a killed host ends it; the call returns
        // once the process is gone.
        ASSERT_TRUE(
            db::scalar("SELECT pg_terminate_backend(:pid, 60000)", {{"pid", pid}}).toBool());
    }
    file(1, "NUMERO", "60");
    EXPECT_EQ(count("KORVA.CLAUSULA_IN_DADOS"), 4);
    clear(1);
    EXPECT_EQ(count("KORVA.CLAUSULA_IN_DADOS"), 1);
    EXPECT_EQ(numbers(1, live.connection()), "40");
}

TEST_P(KeyList, RowsFiledInARolledBackTransactionAreGone) {
    file(1, "NUMERO", "1");
    connection().startTransaction();
    file(1, "NUMERO", "2");
    connection().rollback();
    EXPECT_EQ(numbers(1), "1");
}

KORVA_BOTH_BACKENDS(KeyList);

} // namespace
