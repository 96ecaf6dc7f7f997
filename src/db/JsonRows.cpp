/*
 * Spells a JSON array bound to one placeholder as a FROM item, with SQLite on one path and
 * PostgreSQL on the other.
 */
#include "db/JsonRows.h"

#include <QStringList>

namespace db {

QString jsonRows(const Dialect& dialect, const QString& placeholder, const QString& alias,
                 const JsonColumns& columns) {
    QStringList spelled;
    if (dialect.name() == "sqlite") {
        // SQLite leaves the declared types out: column id becomes json_extract(value, '$.id') AS
        // id.
        for (const auto& column : columns)
            spelled << QString("json_extract(value, '$.%1') AS %1").arg(column.first);
        return "(SELECT " + spelled.join(", ") + " FROM json_each(" + placeholder + ")) " + alias;
    }
    for (const auto& [name, type] : columns)
        spelled << name + " " + type;
    return "json_to_recordset(CAST(" + placeholder + " AS json)) AS " + alias + "(" +
           spelled.join(", ") + ")";
}

} // namespace db
