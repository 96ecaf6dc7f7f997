#pragma once

#include "db/DatabaseUrl.h"

#include <QSqlDatabase>

// The development database: the host's schemas, tables, sequences, indexes and host programs
// on SQLite and PostgreSQL, and the demo data.
namespace devdb {

// Creates every schema object on an open, empty database (tables, sequences, indexes and, on
// PostgreSQL, the host programs as PL/pgSQL functions, views and triggers).
void createSchema(QSqlDatabase& database);

// Registers the host programs as C++ functions on a SQLite connection (sequences, server
// clock, session user and company, key-list session, the packages' programs). A no-op on
// PostgreSQL, where they live in the database.
void installHostPrograms(QSqlDatabase& database);

struct DemoOptions {
    int pedidos = 400; // orders of the main demo company
    int clientes = 0;  // clients, when more than the demo's own named ones (beyond: in Brazil)
};

// Root of the demo's files: KORVA_DEMO_DIR when set, else the folder "demo" below the working
// directory (kept relative, so the database works wherever it is copied).
QString pastaDemo();
// Where a demo database's answers to try go: "retornos" beside a SQLite database file, else
// "retornos" below the demo folder.
QString pastaRetornosDemo(const db::DatabaseUrl& url);
// Fills an empty schema with the deterministic demo data; the planners' answers to try go into
// `pastaRetornos` (empty: "retornos" below the demo folder).
void insertDemoData(QSqlDatabase& database, const DemoOptions& options,
                    const QString& pastaRetornos = {});

// Creates the database at the URL (SQLite files are replaced; a PostgreSQL database must exist
// and its host schemas are dropped and recreated), optionally with demo data.
void initDatabase(const db::DatabaseUrl& url, bool demo, const DemoOptions& options = {});

} // namespace devdb
