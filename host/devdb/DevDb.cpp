/*
 * Rebuilds a development database from nothing on SQLite or PostgreSQL. initDatabase clears what
 * is there, opens a connection of its own, has createSchema build the schema in one transaction
 * and, when asked, loads the demo data and the sample answers. The statements come from the parsed
 * schema model and an embedded script per backend, and go through run, which turns an SQL failure
 * into a DbError. On SQLite the C++ host functions are registered on the connection before the
 * demo data goes in.
 */
#include "devdb/DevDb.h"
#include "devdb/DemoRetornos.h"

#include <QFileInfo>

#include "db/Connection.h"
#include "db/DbError.h"
#include "devdb/SchemaDdl.h"
#include "devdb/SqlScript.h"
#include "devdb/SqliteFunctions.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <sqlite3.h>

namespace devdb {

namespace {

// A driver other than QSQLITE is treated as PostgreSQL.
Backend backendOf(const QSqlDatabase& database) {
    return database.driverName() == "QSQLITE" ? Backend::Sqlite : Backend::Postgres;
}

void run(QSqlDatabase& database, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(database);
    bool ok = false;
    if (values.isEmpty()) { // DDL cannot be prepared on PostgreSQL
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
    }
    // The statement is added to the driver's message, since the caller loops over many and would
    // not know which one failed.
    if (!ok)
        throw db::DbError(query.lastError().text() + "\n" + sql);
}

// The wording rules of KORVA.PKG_ERRO.MENSAGEM_ERRO: "pattern<TAB>sentence" lines.
void insertErrorMessages(QSqlDatabase& database) {
    int order = 0;
    for (const QString& line : schemaResource("mensagens_erro.txt").split('\n')) {
        const QStringList fields = line.split('\t');
        // Lines without exactly one tab, blank ones included, are skipped. ORDEM grows for
        // accepted lines only, so the numbering has no gaps.
        if (line.startsWith('#') || fields.size() != 2)
            continue;
        run(database, "INSERT INTO KORVA.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (?, ?, ?)",
            {++order, fields[0], fields[1].trimmed()});
    }
}

// For "dev.db" this removes "dev.db", one "dev.db.SCHEMA" per host schema and the "-journal" of
// each. A journal left behind could be rolled back by SQLite into the new file of the same name.
void removeSqliteFiles(const QString& path) {
    QStringList files{path};
    for (const QString& schema : db::hostSchemas())
        files << path + "." + schema;
    for (const QString& file : files) {
        for (const QString& name : {file, file + "-journal"})
            if (QFile::exists(name) && !QFile::remove(name))
                throw db::DbError("Não foi possível apagar o arquivo " + name);
    }
}

void dropPostgresSchemas(QSqlDatabase& database) {
    for (const QString& schema : db::hostSchemas())
        run(database, "DROP SCHEMA IF EXISTS " + schema + " CASCADE");
}

// The plug-in's role KORVA_USER, enabled after the plug-in connects by itself, with the rights
// on every host schema. Roles belong to the whole server: a role already there (made by another
// database of the same server, perhaps at the same moment) is kept.
void grantPluginRole(QSqlDatabase& database) {
    run(database, "DO $$ BEGIN "
                  "IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN "
                  "CREATE ROLE korva_user NOLOGIN; END IF; "
                  "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
    run(database, "DO $$ BEGIN EXECUTE format('GRANT korva_user TO %I', current_user); "
                  "EXCEPTION WHEN OTHERS THEN NULL; END $$");
    const QString schemas = db::hostSchemas().join(", ");
    run(database, "GRANT USAGE ON SCHEMA " + schemas + " TO korva_user");
    // ON ALL TABLES, like the sequence and function grants below, reaches just the objects that
    // exist now, so this has to run after the schema and the script have created theirs.
    run(database, "GRANT ALL ON ALL TABLES IN SCHEMA " + schemas + " TO korva_user");
    run(database, "GRANT ALL ON ALL SEQUENCES IN SCHEMA " + schemas + " TO korva_user");
    run(database, "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA " + schemas + " TO korva_user");
}

} // namespace

void createSchema(QSqlDatabase& database) {
    const Backend backend = backendOf(database);
    if (!database.transaction())
        throw db::DbError(database.lastError().text());
    try {
        // Tables come first because the script's programs and the error messages build on them.
        for (const QString& statement : schemaStatements(hostSchema(), backend))
            run(database, statement);
        const QString programs = backend == Backend::Sqlite ? "sqlite.sql" : "postgres.sql";
        for (const QString& statement : scriptStatements(programs))
            run(database, statement);
        insertErrorMessages(database);
        if (backend == Backend::Postgres)
            grantPluginRole(database);
    } catch (...) {
        // Undoes the partial schema, then passes the original error on.
        database.rollback();
        throw;
    }
    if (!database.commit())
        throw db::DbError(database.lastError().text());
}

void installHostPrograms(QSqlDatabase& database) {
    if (backendOf(database) != Backend::Sqlite)
        return;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw db::DbError("Conexão SQLite sem acesso ao banco nativo.");
    // The QVariant holds a sqlite3* by value, so its data is the address of that pointer and needs
    // one more dereference. The type name check above keeps this cast from reading another
    // driver's handle.
    sqlite3* native = *static_cast<sqlite3* const*>(handle.constData());
    if (!native)
        throw db::DbError("Conexão SQLite não aberta.");
    sqlite::registerHostFunctions(native);
}

QString pastaRetornosDemo(const db::DatabaseUrl& url) {
    if (url.kind == db::DatabaseUrl::Kind::Sqlite)
        return QFileInfo(url.path).absolutePath() + "/retornos";
    return pastaDemo() + "/retornos";
}

void initDatabase(const db::DatabaseUrl& url, bool demo, const DemoOptions& options) {
    if (url.kind == db::DatabaseUrl::Kind::Sqlite)
        removeSqliteFiles(url.path);
    // The random part keeps the name from clashing with another open connection, which Qt would
    // replace.
    const QString name = "korva-devdb-" + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase database = db::openDatabase(url, name, db::IfMissing::Create);
        try {
            if (url.kind == db::DatabaseUrl::Kind::Postgres)
                dropPostgresSchemas(database);
            // The schema is committed when this returns, so a failure in the demo steps below
            // leaves it in the database.
            createSchema(database);
            if (demo) {
                installHostPrograms(database);
                const QString retornos = pastaRetornosDemo(url);
                insertDemoData(database, options, retornos);
                // The planner's statistics of what was loaded, before any statement needs them.
                run(database, "ANALYZE");
                // Answer files to try an import with, beside the Ravex routes.
                writeDemoAnswerFiles(database, retornos);
            }
        } catch (...) {
            database.close();
            // removeDatabase expects no QSqlDatabase object to refer to the connection any more,
            // so the local one is emptied first. On the normal path the inner block's end does the
            // same.
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace devdb
