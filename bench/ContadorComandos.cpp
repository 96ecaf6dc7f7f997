#include "ContadorComandos.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace {

int comandosSqlite = 0;

int contar(unsigned, void*, void*, void* texto) {
    // Trigger bodies are reported as "-- TRIGGER name"; they are not statements of their own.
    if (!QByteArray(static_cast<const char*>(texto)).startsWith("--"))
        ++comandosSqlite;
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
        return QString("%1 comandos (%2 do cliente)").arg(comandosSqlite).arg(comandosDoCliente);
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
