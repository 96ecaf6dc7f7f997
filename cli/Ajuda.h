#pragma once

#include <QString>
#include <QTextStream>
#include <vector>

namespace cli {

// The help of the command line in the interface language: every command's usage with its
// example, or only the named command's. Throws shell::Erro for a command that does not exist.
void imprimirAjuda(QTextStream& out, const QString& comando = {});

// The parts of the help that the manual page shares, each in the interface language.
QString linhaDeUso(); // "roteirizacao --db URL [--empresa N] ... COMANDO [opções]"
struct TextoDocumentado {
    QString nome;          // an option as written ("--db URL"), a variable, an exit status
    const char* descricao; // Portuguese, translated where shown (context "korva")
};
// The options every command takes (and the jobs' options), the environment variables the
// programs read, and the exit statuses.
const std::vector<TextoDocumentado>& opcoesGerais();
const std::vector<TextoDocumentado>& variaveisAmbiente();
const std::vector<TextoDocumentado>& codigosDeSaida();

} // namespace cli
