#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Where the installed parts are, found from the folder a program or the plug-in runs from:
// below an install prefix the programs are in bin/, the plug-in in lib/roteirizacao/, the
// translations in share/roteirizacao/translations/ and the settings in etc/roteirizacao/
// (/etc/roteirizacao/ for the prefix /usr). In a build tree everything sits beside the programs.

// The install prefix of a program's or the plug-in's folder; empty in a build tree.
QString prefixoInstalacao(const QString& pasta);

// The folders that may hold the translations of a program's or the plug-in's folder, in the
// order they are searched.
QStringList pastasTraducoes(const QString& pasta);
// The plug-in's possible paths for a program's folder, in the order they are searched.
QStringList caminhosPlugin(const QString& pastaPrograma);
// The settings file of an installed program or plug-in; empty in a build tree.
QString configuracaoInstalada(const QString& pasta);

} // namespace shell
