#pragma once

#include <QString>

namespace shell {

// A reason given by the operating system, Qt's file layer or the HTTP transport (in English)
// in the interface language, the original kept in parentheses: "Not a directory" reads
// "Não é um diretório (Not a directory)". A reason not known here stays as it is.
QString motivoDoSistema(const QString& original);

} // namespace shell
