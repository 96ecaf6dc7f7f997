#pragma once

#include "db/Dialect.h"

#include <QString>
#include <utility>
#include <vector>

namespace db {

// The columns of jsonRows: name in lower case (the member of that name) and type ("bigint" or
// "text").
using JsonColumns = std::vector<std::pair<QString, QString>>;

// A table of many rows bound as one value, spelled for the dialect: the rows of the JSON array
// of objects bound to the placeholder, as a FROM item under the alias with the given columns
// (PostgreSQL json_to_recordset, SQLite json_each). Values only ever travel as JSON values.
QString jsonRows(const Dialect& dialect, const QString& placeholder, const QString& alias,
                 const JsonColumns& columns);

} // namespace db
