#include "db/DatabaseUrl.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "peers/RawTcpPeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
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
             // Mistyped or missing schemes still hide what stands before the "@".
             Case{"u:S3cr3t@127.0.0.1:5432/db", "u:***@127.0.0.1:5432/db"},
             Case{"postgresql:/u:S3cr3t@h/db", "postgresql:***@h/db"},
             Case{"postgresql//u:S3cr3t@h/db", "postgresql//u:***@h/db"},
             Case{"(u:a//b@h)", "(u:***@h)"},
             Case{"sqlite:/tmp/a@b.db", "sqlite:/tmp/a@b.db"},
         })
        EXPECT_EQ(db::DatabaseUrl::masked(c.text), c.shown) << c.text;
    for (const char* malformed : {"postgresql://u:Secr3tPw@/db", "mysql://u:Secr3tPw@h/db",
                                  "u:Secr3tPw@127.0.0.1:5432/db", "postgresql:/u:Secr3tPw@h/db",
                                  "postgresql//u:Secr3tPw@h/db", "u:Secr3t Pw@127.0.0.1:5432/db"}) {
        try {
            db::DatabaseUrl::parse(malformed);
            ADD_FAILURE() << "accepted " << malformed;
        } catch (const db::DbError& e) {
            EXPECT_FALSE(e.text().contains("Secr3t")) << e.text().toStdString();
            EXPECT_FALSE(e.text().contains("Pw")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(":***@")) << e.text().toStdString();
        }
    }
}

TEST(DatabaseUrlTest, AMissingSqliteFileIsRefusedAndNothingIsCreated) {
    QTemporaryDir dir;
    const db::DatabaseUrl url = db::DatabaseUrl::parse("sqlite:" + dir.filePath("nada.db"));
    EXPECT_THROW(db::openDatabase(url, "missing-file"), db::DbError);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A schema file missing beside the main one (or all of them, beside an empty main file) is
// named, and no file appears.
TEST(DatabaseUrlTest, AMissingSchemaFileIsNamedAndNothingIsCreated) {
    struct Case {
        const char* name;
        QStringList present; // schema files there
        const char* missing;
    };
    QStringList allButOne = db::hostSchemas();
    allButOne.removeAll("KORVA_FIN");
    for (const Case& c : {Case{"empty main file", {}, "KORVA"},
                          Case{"one schema missing", allButOne, "KORVA_FIN"}}) {
        QTemporaryDir dir;
        const QString main = dir.filePath("korva.db");
        for (const QString& file : QStringList{main} + c.present) {
            QFile f(file == main ? main : main + "." + file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        try {
            db::openDatabase(db::DatabaseUrl::parse("sqlite:" + main), "missing-schema");
            ADD_FAILURE() << c.name << ": opened";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.text(),
                      "Arquivo de banco de dados não encontrado: " + main + "." + c.missing)
                << c.name;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before) << c.name;
        EXPECT_FALSE(QSqlDatabase::contains("missing-schema")) << c.name;
    }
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
