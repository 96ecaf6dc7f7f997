#pragma once

#include <QTextStream>

namespace cli {

// The manual page roteirizacao(1) in roff, in the interface language: the same usage lines,
// descriptions and examples as --help (read from the table of commands), the options every
// command takes, the settings of the settings file (shell/ChavesConfiguracao), the environment
// and the exit statuses. The build writes it with `roteirizacao --manual [--language N]`.
void imprimirManual(QTextStream& out);

// The bash completion of roteirizacao: the commands, each command's options and the fixed values
// of an option or word as its usage line shows them ("--lista pendentes|enviados"), files after
// --arquivo and --saida. Written by `roteirizacao --completar-bash`.
void imprimirCompletacaoBash(QTextStream& out);

} // namespace cli
