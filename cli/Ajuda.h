#pragma once

#include <QString>
#include <QTextStream>

namespace cli {

// The help of the command line in the interface language: every command's usage with its
// example, or only the named command's. Throws shell::Erro for a command that does not exist.
void imprimirAjuda(QTextStream& out, const QString& comando = {});

} // namespace cli
