#pragma once

#include <QString>
#include <QStringList>

namespace devdb {

// Statements of an embedded SQL script (":/korva/schema/NAME"). Statements are separated by a
// line holding only "/", so PL/pgSQL bodies may contain semicolons; "--" comment lines outside
// the bodies are kept, the server ignores them.
QStringList scriptStatements(const QString& name);

// Text of an embedded file of the schema folder.
QString schemaResource(const QString& name);

} // namespace devdb
