#include "ContadorComandos.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <QSqlDriver>
#include <sqlite3.h>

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
    const QVariant handle = banco.driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

ContadorComandos::ContadorComandos(db::Connection& conexao)
    : conexao_(conexao), sqlite_(conexao.dialect().name() == "sqlite") {
    if (sqlite_) {
        comandosSqlite = 0;
        comandosAninhados = 0;
        sqlite3_trace_v2(nativo(conexao_.database()), SQLITE_TRACE_STMT, contar, nullptr);
        return;
    }
    db::executeDirect("SET track_functions = 'all'", conexao_);
    conexao_.startTransaction();
}

ContadorComandos::~ContadorComandos() {
    if (!terminado_)
        terminar(0);
}

QString ContadorComandos::terminar(int comandosDoCliente) {
    terminado_ = true;
    if (sqlite_) {
        sqlite3_trace_v2(nativo(conexao_.database()), 0, nullptr, nullptr);
        return QString("%1 comandos do cliente + %2 comandos dos programas do host")
            .arg(comandosSqlite)
            .arg(comandosAninhados);
    }
    const qint64 chamadas =
        db::scalar("SELECT COALESCE(SUM(pg_stat_get_xact_function_calls(p.oid)), 0) "
                   "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                   "WHERE n.nspname LIKE 'korva%'",
                   {}, conexao_)
            .toLongLong();
    conexao_.commit();
    return QString("%1 comandos do cliente + %2 chamadas de funções do host")
        .arg(comandosDoCliente)
        .arg(chamadas);
}
