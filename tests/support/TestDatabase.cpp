/*
 * Gives each test its own database by copying a template that is built once per build of the test
 * program. SetUp picks the backend, copies the template (files for SQLite, CREATE DATABASE with
 * TEMPLATE for PostgreSQL), opens the session and attaches it as the current connection; TearDown
 * undoes this in reverse. Lock files keep parallel test processes from building the same template
 * twice. The helpers then insert and count rows through that attached connection.
 */
#include "support/TestDatabase.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "devdb/SchemaModel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace testsupport {

namespace {

QString pgServer() {
    return qEnvironmentVariable("KORVA_TEST_PG");
}

// Templates are shared by every test process of one build of a test program: each test runs
// in its own process, and building the schema once per program keeps them fast.
QString templateTag() {
    // Path and modification time make the key, so a rebuilt program gets a new tag and with it a
    // new template, with the schema as it is now.
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QByteArray key =
        (self.absoluteFilePath() + self.lastModified().toString(Qt::ISODateWithMs)).toUtf8();
    return QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12);
}

QString tempRoot() {
    const QString root = qEnvironmentVariable("KORVA_TEST_TMP", QDir::tempPath() + "/korva-tests");
    QDir().mkpath(root);
    return root;
}

QVariant adminScalar(const QString& sql) {
    const QString name = "korva-test-admin";
    QVariant result;
    QString error;
    {
        // The inner block destroys the query and the handle before removeDatabase. An error is
        // kept as text and thrown only afterwards, so that the connection name is free again for
        // the next call.
        QSqlDatabase admin = db::openDatabase(db::DatabaseUrl::parse(pgServer()), name);
        QSqlQuery query(admin);
        if (!query.exec(sql))
            error = query.lastError().text();
        else if (query.next())
            result = query.value(0);
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw db::DbError(error);
    return result;
}

void adminExec(const QString& sql) {
    adminScalar(sql);
}

QString pgUrlFor(const QString& dbName) {
    db::DatabaseUrl url = db::DatabaseUrl::parse(pgServer());
    return QString("postgresql://%1@%2:%3/%4").arg(url.user, url.host).arg(url.port).arg(dbName);
}

bool pgDatabaseExists(const QString& name) {
    return adminScalar("SELECT COUNT(*) FROM pg_database WHERE datname = '" + name + "'").toInt() >
           0;
}

QString sqliteTemplate() {
    const QString dir = tempRoot() + "/template-" + templateTag();
    const QString path = dir + "/template.db";
    QDir().mkpath(dir);
    QLockFile lock(dir + ".lock");
    // Zero means that a lock is not taken as stale because of its age, however long another
    // process needs to build the schema.
    lock.setStaleLockTime(0);
    lock.lock();
    // The marker is written after initDatabase, so a build that ended in an exception leaves no
    // marker and is attempted again.
    if (!QFileInfo::exists(dir + "/ready")) {
        devdb::initDatabase(db::DatabaseUrl::parse("sqlite:" + path), false);
        QFile ready(dir + "/ready");
        ready.open(QIODevice::WriteOnly);
    }
    return path;
}

QString pgTemplate() {
    const QString name = "korva_tpl_" + templateTag();
    QLockFile lock(tempRoot() + "/" + name + ".lock");
    lock.setStaleLockTime(0);
    lock.lock();
    if (!pgDatabaseExists(name)) {
        // Built under a temporary name and renamed when complete, so a database with the final
        // name always has its schema. The DROP clears what an interrupted build left behind.
        const QString building = name + "_building";
        adminExec("DROP DATABASE IF EXISTS " + building);
        adminExec("CREATE DATABASE " + building);
        devdb::initDatabase(db::DatabaseUrl::parse(pgUrlFor(building)), false);
        adminExec("ALTER DATABASE " + building + " RENAME TO " + name);
    }
    return name;
}

// Each host schema lives in a file of its own beside the main one, and must keep its suffix:
// "template.db.x" becomes "test.db.x".
QString copySqlite(const QString& from, const QString& dir) {
    const QString to = dir + "/test.db";
    QFile::copy(from, to);
    for (const QString& schema : db::hostSchemas())
        QFile::copy(from + "." + schema, to + "." + schema);
    return to;
}

} // namespace

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

void DatabaseTest::SetUp() {
    if (backend() == Backend::Postgres) {
        if (pgServer().isEmpty())
            GTEST_SKIP() << "KORVA_TEST_PG not set";
        // A random name lets tests in parallel processes share one server without meeting each
        // other's data.
        dbName_ = "korva_t_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
        adminExec(QString("CREATE DATABASE %1 TEMPLATE %2").arg(dbName_, pgTemplate()));
        url_ = pgUrlFor(dbName_);
    } else {
        tempDir_ = std::make_unique<QTemporaryDir>(tempRoot() + "/test-XXXXXX");
        const QString dir = tempDir_->path();
        QDir().mkpath(dir);
        url_ = "sqlite:" + copySqlite(sqliteTemplate(), dir);
    }
    session_ = db::openDatabase(db::DatabaseUrl::parse(url_), "korva-test-host");
    devdb::installHostPrograms(session_);
    connection().attach(session_);
}

// GoogleTest calls this after a skipped SetUp too, when there is neither a session nor a database
// name; hence the two conditions.
void DatabaseTest::TearDown() {
    db::Connection::releaseAll();
    if (session_.isValid()) {
        session_.close();
        // Drops the last handle held here, as removeDatabase requires.
        session_ = QSqlDatabase();
        QSqlDatabase::removeDatabase("korva-test-host");
    }
    // FORCE ends the sessions still connected, which would otherwise make the DROP fail.
    if (!dbName_.isEmpty())
        adminExec("DROP DATABASE IF EXISTS " + dbName_ + " WITH (FORCE)");
}

// Column names and placeholders come from the same walk over the map, so they stay paired: id and
// nome give "(id, nome) VALUES (:id, :nome)". The values are bound, but the table and column names
// go into the SQL as they are.
void DatabaseTest::insert(const QString& table, const QVariantMap& values) {
    QStringList names, holders;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << it.key();
        holders << ":" + it.key();
    }
    db::execute(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), holders.join(", ")),
        values);
}

int DatabaseTest::count(const QString& table, const QString& where) {
    QString sql = "SELECT COUNT(*) FROM " + table;
    if (!where.isEmpty())
        sql += " WHERE " + where;
    return db::scalar(sql).toInt();
}

QMap<QString, int> DatabaseTest::rowsOfEveryTable() {
    // Tables that exist only on the other backend are left out, because counting them here would
    // fail.
    const devdb::Backends outra =
        backend() == Backend::Sqlite ? devdb::Backends::PostgresOnly : devdb::Backends::SqliteOnly;
    QMap<QString, int> rows;
    for (const devdb::Table& table : devdb::hostSchema().tables)
        if (table.backends != outra)
            rows.insert(table.qualifiedName(), count(table.qualifiedName()));
    return rows;
}

void DatabaseTest::expectOnlyTableGrew(QMap<QString, int> before, const QString& table) {
    QMap<QString, int> after = rowsOfEveryTable();
    // take also removes the table from both maps, so the comparison below covers just the others.
    // The maps are copies, and the caller's stays whole.
    EXPECT_GT(after.take(table), before.take(table)) << table.toStdString();
    EXPECT_EQ(after, before);
}

} // namespace testsupport
