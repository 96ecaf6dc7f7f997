#pragma once

#include "devdb/SqliteHandle.h"

#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;

// The host programs of the development database on SQLite: C++ functions registered on each
// connection, named as db::SqliteDialect spells them (KORVA_PKG_KORVA_GET_EMPRESA).
namespace devdb::sqlite {

// What the host keeps per connection (a session in the host's terms).
struct Session {
    QVariant empresa; // set by KORVA.PKG_KORVA.SET_EMPRESA; null until then
    QString id;       // key of the connection's rows in the key lists
};

// One call of a registered function.
struct Call {
    Handle db;
    Session& session;
    QVariantList args;

    QVariant arg(int index) const { return args.value(index); }
};

// Pure: same arguments, same answer. Reading: reads the session or the tables, usable in the
// schema's views and triggers. Writing: changes tables.
enum class Effect { Pure, Reading, Writing };

struct FunctionDef {
    const char* name;
    int argumentCount;
    Effect effect;
    QVariant (*implementation)(Call& call);
};

// The definitions, by theme.
std::vector<FunctionDef> sessionFunctions();  // clock, user, sequences, company, key-list session
std::vector<FunctionDef> packageFunctions();  // the host packages' programs
std::vector<FunctionDef> romaneioFunctions(); // KORVA_VEN.PKG_ROMANEIO

// Registers every function on the connection unless they are there already (idempotent).
void registerHostFunctions(sqlite3* db);

// The session user: the environment variable KORVA_DB_USER, "KORVA" when it is unset.
QString sessionUser();

} // namespace devdb::sqlite
