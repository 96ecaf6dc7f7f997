/*
 * Runs one SQL statement straight through sqlite3 or libpq and tallies its rows, columns and cell
 * bytes. lerNativo converts the values with the connection's dialect, picks the branch by the
 * dialect's name and takes the raw handle out of Qt's driver, so the statement runs in the session
 * Qt already holds. The SQLite branch binds by name and steps row by row; the PostgreSQL branch
 * rewrites names to numbered parameters and receives the whole result at once. Both report a
 * database failure as db::DbError.
 */
#include "LeituraNativa.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <vector>

namespace {

// The QVariant's type name is compared before constData is cast, so another driver's handle throws
// instead of being read as the wrong type. Handle and tipo must name the same type. The pointer
// still belongs to Qt's driver and must not be closed by the caller.
template <typename Handle> Handle nativo(QSqlDatabase& banco, const char* tipo) {
    const QVariant handle = banco.driver()->handle();
    if (qstrcmp(handle.typeName(), tipo) != 0)
        throw db::DbError(QString("Conexão sem acesso nativo (%1)").arg(tipo));
    return *static_cast<const Handle*>(handle.constData());
}

void ligarSqlite(sqlite3_stmt* comando, const QVariantMap& valores) {
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        const int posicao = sqlite3_bind_parameter_index(comando, (":" + it.key()).toUtf8());
        // Index 0 means the statement has no such parameter, so the map may hold more values than
        // this SQL uses.
        if (posicao == 0)
            continue;
        const QVariant& v = it.value();
        // Whatever is not null, integer or double is bound as text. SQLITE_TRANSIENT makes sqlite
        // copy the bytes, because the temporary UTF-8 array dies at the end of the call.
        if (v.isNull())
            sqlite3_bind_null(comando, posicao);
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(comando, posicao, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(comando, posicao, v.toDouble());
        else
            sqlite3_bind_text(comando, posicao, v.toString().toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
    }
}

LeituraNativa lerSqlite(sqlite3* banco, const QString& sql, const QVariantMap& valores) {
    sqlite3_stmt* comando = nullptr;
    if (sqlite3_prepare_v2(banco, sql.toUtf8().constData(), -1, &comando, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(banco)));
    ligarSqlite(comando, valores);
    LeituraNativa l;
    l.colunas = sqlite3_column_count(comando);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(comando)) == SQLITE_ROW) {
        ++l.linhas;
        for (int c = 0; c < l.colunas; ++c) {
            switch (sqlite3_column_type(comando, c)) {
            case SQLITE_INTEGER:
                // Adding the comparison forces the value to be used: 7 adds 1 and 0 adds nothing,
                // so bytes is a tally and not a storage size.
                l.bytes += sqlite3_column_int64(comando, c) != 0;
                break;
            case SQLITE_FLOAT:
                l.bytes += sqlite3_column_double(comando, c) != 0;
                break;
            case SQLITE_NULL:
                break;
            default:
                l.bytes +=
                    sqlite3_column_bytes(comando, c) + (sqlite3_column_text(comando, c) != nullptr);
            }
        }
    }
    // Finalized before rc is tested, so a failed step does not leak the statement.
    sqlite3_finalize(comando);
    if (rc != SQLITE_DONE)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(banco)));
    return l;
}

// ":NAME" placeholders outside quotes become $1, $2 ... in order of first appearance.
QString numerarParametros(const QString& sql, const QVariantMap& valores, QStringList& ordem) {
    // The first alternative swallows quoted literals whole, hiding colons inside them, and the
    // lookbehind keeps the type of a "::" cast from passing for a name: in ":X::text" only ":X"
    // matches.
    static const QRegularExpression marca("'[^']*'|(?<!:):([A-Za-z_][A-Za-z0-9_]*)");
    QString saida;
    qsizetype desde = 0;
    for (auto it = marca.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A quoted literal or an unknown name is skipped without moving desde, so the next copy
        // carries it over unchanged.
        if (m.captured(1).isEmpty() || !valores.contains(m.captured(1)))
            continue;
        // A repeated name keeps its first number: ":B, :A, :B" becomes "$1, $2, $1" with ordem
        // holding B, A.
        if (!ordem.contains(m.captured(1)))
            ordem << m.captured(1);
        saida += sql.mid(desde, m.capturedStart() - desde) + "$" +
                 QString::number(ordem.indexOf(m.captured(1)) + 1);
        desde = m.capturedEnd();
    }
    return saida + sql.mid(desde);
}

LeituraNativa lerPostgres(PGconn* banco, const QString& sql, const QVariantMap& valores) {
    QStringList ordem;
    const QByteArray texto = numerarParametros(sql, valores, ordem).toUtf8();
    std::vector<QByteArray> dados;
    std::vector<const char*> ponteiros;
    for (const QString& nome : ordem)
        dados.push_back(valores.value(nome).toString().toUtf8());
    // The pointers refer to buffers owned by dados, which must stay unchanged until PQexecParams
    // returns.
    for (const QByteArray& d : dados)
        ponteiros.push_back(d.constData());
    // Without types the server infers them; without lengths or formats the parameters are
    // null-terminated text, and the final 0 asks for text results.
    PGresult* resultado = PQexecParams(banco, texto.constData(), int(ponteiros.size()), nullptr,
                                       ponteiros.data(), nullptr, nullptr, 0);
    if (PQresultStatus(resultado) != PGRES_TUPLES_OK) {
        // The message belongs to resultado, so it is copied before PQclear frees it.
        const QString erro = QString::fromUtf8(PQresultErrorMessage(resultado));
        PQclear(resultado);
        throw db::DbError(erro);
    }
    LeituraNativa l;
    l.linhas = PQntuples(resultado);
    l.colunas = PQnfields(resultado);
    for (int r = 0; r < l.linhas; ++r)
        for (int c = 0; c < l.colunas; ++c)
            if (!PQgetisnull(resultado, r, c))
                l.bytes += PQgetlength(resultado, r, c) + (*PQgetvalue(resultado, r, c) != 0);
    PQclear(resultado);
    return l;
}

} // namespace

LeituraNativa lerNativo(db::Connection& conexao, const QString& sql, const QVariantMap& valores) {
    QVariantMap ligados;
    for (auto it = valores.begin(); it != valores.end(); ++it)
        ligados[it.key()] = conexao.dialect().toBind(it.value());
    if (conexao.dialect().name() == "sqlite")
        return lerSqlite(nativo<sqlite3*>(conexao.database(), "sqlite3*"), sql, ligados);
    return lerPostgres(nativo<PGconn*>(conexao.database(), "pg_conn*"), sql, ligados);
}
