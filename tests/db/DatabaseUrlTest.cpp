#include "db/DatabaseUrl.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "peers/RawTcpPeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DatabaseUrlTest, PasswordsAreMaskedInEveryMessage) {
    struct Case {
        const char* text;
        const char* shown;
    };
    for (const Case c : {
             Case{"postgresql://u:Secr3tPw@/db", "postgresql://u:***@/db"},
             Case{"erro em postgres://u:p%40ss:w/rd@h:5432/x.",
                  "erro em postgres://u:***@h:5432/x."},
             Case{"postgresql://u@h/db", "postgresql://u@h/db"},
             Case{"sqlite:/tmp/a.db", "sqlite:/tmp/a.db"},
             Case{"a postgresql://:pw@h/db e postgresql://v:pw2@k/e",
                  "a postgresql://:***@h/db e postgresql://v:***@k/e"},
         })
        EXPECT_EQ(db::DatabaseUrl::masked(c.text), c.shown) << c.text;
    for (const char* malformed : {"postgresql://u:Secr3tPw@/db", "mysql://u:Secr3tPw@h/db"}) {
        try {
            db::DatabaseUrl::parse(malformed);
            ADD_FAILURE() << "accepted " << malformed;
        } catch (const db::DbError& e) {
            EXPECT_FALSE(e.text().contains("Secr3tPw")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("u:***@")) << e.text().toStdString();
        }
    }
}

TEST(DatabaseUrlTest, AMissingSqliteFileIsRefusedAndNothingIsCreated) {
    QTemporaryDir dir;
    const db::DatabaseUrl url = db::DatabaseUrl::parse("sqlite:" + dir.filePath("nada.db"));
    EXPECT_THROW(db::openDatabase(url, "missing-file"), db::DbError);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A server that accepts and never answers: the connection attempt ends at the time-out and the
// message says so.
TEST(DatabaseUrlTest, ASilentPostgresServerEndsAtTheConnectTimeOut) {
    peers::RawTcpPeer silent([](peers::RawTcpPeer::Link&) {});
    db::DatabaseUrl url = db::DatabaseUrl::parse(
        QString("postgresql://u:Segredo@127.0.0.1:%1/db").arg(silent.port()));
    url.connectTimeoutSeconds = 2;
    QElapsedTimer clock;
    clock.start();
    try {
        db::openDatabase(url, "silent-server");
        ADD_FAILURE() << "connected to a silent server";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.text().startsWith("Tempo limite de conexão ao banco de dados esgotado (2 s)"))
            << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("Segredo"));
    }
    EXPECT_LT(clock.elapsed(), 10000);
}
