/*
 * Reads the embedded schema files and cuts SQL scripts into statements at lines holding only "/".
 */
#include "devdb/SqlScript.h"

#include "db/DbError.h"

#include <QFile>

namespace devdb {

QString schemaResource(const QString& name) {
    QFile file(":/korva/schema/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError("Arquivo do esquema não encontrado no programa: " + name);
    return QString::fromUtf8(file.readAll());
}

QStringList scriptStatements(const QString& name) {
    QStringList statements;
    QString current;
    for (const QString& line : schemaResource(name).split('\n')) {
        if (line.trimmed() == "/") {
            // Empty pieces are dropped, so two separators in a row add nothing.
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
        } else {
            current += line + "\n";
        }
    }
    // The last statement needs no closing "/": the lines "A", "/", "B" give A and B.
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace devdb
