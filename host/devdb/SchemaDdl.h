#pragma once

#include "devdb/SchemaModel.h"

#include <QStringList>

namespace devdb {

enum class Backend { Sqlite, Postgres };

// The statements that create the schema's tables, sequences and indexes on one backend, in the
// order they must run. On SQLite the schemas are the attached databases and the sequences rows
// of KORVA.SEQUENCIAS; on PostgreSQL the schemas are created first.
QStringList schemaStatements(const Schema& schema, Backend backend);

// Column type as the backend spells it.
QString columnType(const Column& column, Backend backend);

} // namespace devdb
