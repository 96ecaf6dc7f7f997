/*
 * Prints the command-line help from the command registry, so a newly registered command appears
 * with no change here. Given a name it prints that command alone, otherwise the general usage
 * followed by the whole registry. Fixed texts and descriptions are translated, while synopses and
 * examples come out as registered.
 */
#include "Ajuda.h"

#include "Command.h"
#include "shell/Erro.h"
#include "shell/Textos.h"

namespace cli {

namespace {

void imprimirComando(QTextStream& out, const Command& command) {
    out << "  " << synopsisOf(command) << '\n';
    if (const QString descricao = descriptionOf(command); !descricao.isEmpty())
        out << "      " << shell::traduzir(descricao) << '\n';
    if (!command.example.isEmpty())
        out << "      " << shell::tr("Exemplo:") << ' ' << command.example << '\n';
}

} // namespace

void imprimirAjuda(QTextStream& out, const QString& comando) {
    if (!comando.isEmpty()) {
        const auto found = commands().find(comando);
        // An unknown name throws before anything is written to out.
        if (found == commands().end())
            throw shell::Erro("Comando desconhecido: " + comando);
        out << shell::tr("uso:") << '\n';
        imprimirComando(out, found->second);
        out.flush();
        return;
    }
    out << shell::tr("uso: roteirizacao --db URL [--empresa N] [--sim] [--language 1|2|3] "
                     "COMANDO [opções]")
        << '\n'
        << "  " << shell::tr("roteirizacao COMANDO --help mostra o uso do comando com um exemplo")
        << '\n'
        << "  " << shell::tr("--language: idioma da interface (1 português, 2 espanhol, 3 inglês)")
        << "\n\n"
        << shell::tr("Comandos:") << '\n';
    // The registry is a std::map, so commands are listed by name, whatever order they registered
    // in.
    for (const auto& [name, command] : commands())
        imprimirComando(out, command);
    out.flush();
}

} // namespace cli
