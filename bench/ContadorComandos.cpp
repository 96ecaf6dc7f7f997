/*
 * Counts the statements run on a connection between the construction of a ContadorComandos and
 * terminar(), split into the client's own and those run inside them. On SQLite a trace callback
 * raises two counters shared by the whole file, so two counts there must not overlap. Otherwise
 * the pg_stat_statements view is reset at the start and summed at the end.
 */
#include "ContadorComandos.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlDriver>
#include <sqlite3.h>
#include <stdexcept>

namespace {

int comandosSqlite = 0;
int comandosAninhados = 0;

// Statements run by a host program inside another are reported as "-- " + their text; trigger
// bodies as "-- TRIGGER name", which are not statements of their own.
int contar(unsigned, void*, void*, void* texto) {
    const QByteArray sql(static_cast<const char*>(texto));
    if (sql.startsWith("-- TRIGGER"))
        return 0;
    ++(sql.startsWith("--") ? comandosAninhados : comandosSqlite);
    return 0;
}

sqlite3* nativo(QSqlDatabase& banco) {
    // The variant holds a sqlite3*, so constData() points to that pointer and is dereferenced once
    // to get it.
    const QVariant handle = banco.driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The counting statements name the view, so they leave themselves out.
const char* const kContagemPostgres =
    "SELECT COALESCE(SUM(calls), 0), COALESCE(SUM(CASE WHEN toplevel THEN calls END), 0) "
    "FROM pg_stat_statements WHERE dbid = (SELECT oid FROM pg_database "
    "WHERE datname = current_database()) AND query NOT LIKE '%pg_stat_statements%'";

} // namespace

bool ContadorComandos::prepararPostgres(db::Connection& conexao) {
    try {
        db::executeDirect("CREATE EXTENSION IF NOT EXISTS pg_stat_statements", conexao);
        // The extension can be created on a server that has not preloaded its library; only
        // reading the view shows that, by failing.
        db::scalar("SELECT COUNT(*) FROM pg_stat_statements", {}, conexao);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

ContadorComandos::ContadorComandos(db::Connection& conexao)
    : conexao_(conexao), sqlite_(conexao.dialect().name() == "sqlite") {
    if (sqlite_) {
        comandosSqlite = 0;
        comandosAninhados = 0;
        sqlite3_trace_v2(nativo(conexao_.database()), SQLITE_TRACE_STMT, contar, nullptr);
        return;
    }
    if (!prepararPostgres(conexao_))
        throw std::runtime_error("o servidor não carrega pg_stat_statements "
                                 "(shared_preload_libraries)");
    // With 'all' the view also records statements run inside functions. The reset comes last, so
    // that the preparation is not counted.
    db::executeDirect("SET pg_stat_statements.track = 'all'", conexao_);
    db::scalar("SELECT pg_stat_statements_reset()", {}, conexao_);
}

ContadorComandos::~ContadorComandos() {
    if (!terminado_)
        terminar();
}

QString ContadorComandos::terminar() {
    terminado_ = true;
    if (sqlite_) {
        sqlite3_trace_v2(nativo(conexao_.database()), 0, nullptr, nullptr);
        return QString("%1 comandos do cliente + %2 dos programas do host")
            .arg(comandosSqlite)
            .arg(comandosAninhados);
    }
    db::Query contagem(kContagemPostgres, conexao_);
    contagem.exec();
    contagem.next();
    // The total includes the client's calls, so 10 calls with 4 at top level print as 4 + 6.
    const qint64 todos = contagem.value(0).toLongLong();
    const qint64 doCliente = contagem.value(1).toLongLong();
    return QString("%1 comandos do cliente + %2 dos programas do host (pg_stat_statements)")
        .arg(doCliente)
        .arg(todos - doCliente);
}
