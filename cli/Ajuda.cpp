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

QString linhaDeUso() {
    return shell::tr("uso: roteirizacao --db URL [--empresa N] [--sim] [--language 1|2|3] "
                     "COMANDO [opções]")
        .section(' ', 1);
}

const std::vector<TextoDocumentado>& opcoesGerais() {
    static const std::vector<TextoDocumentado> opcoes{
        {"--db URL", QT_TRANSLATE_NOOP("korva", "o banco de dados: sqlite:ARQUIVO ou "
                                                "postgresql://usuario@servidor:porta/banco")},
        {"--empresa N", QT_TRANSLATE_NOOP("korva", "a empresa da sessão (sem ela, a padrão do "
                                                   "usuário)")},
        {"--sim", QT_TRANSLATE_NOOP("korva", "responde Sim a toda pergunta")},
        {"--language 1|2|3",
         QT_TRANSLATE_NOOP("korva", "idioma da interface (1 português, 2 espanhol, 3 inglês)")},
        {"--help", QT_TRANSLATE_NOOP("korva", "mostra o uso de todos os comandos, ou do comando "
                                              "dado, com um exemplo")},
        {"--espera SEGUNDOS",
         QT_TRANSLATE_NOOP("korva", "exportar, importar, monitoramento: quanto esperar por outra "
                                    "execução do mesmo comando para a mesma empresa (padrão 600)")},
        {"--formato json",
         QT_TRANSLATE_NOOP("korva", "exportar, importar, monitoramento: um objeto JSON com o "
                                    "resumo da execução na saída padrão")},
    };
    return opcoes;
}

const std::vector<TextoDocumentado>& variaveisAmbiente() {
    static const std::vector<TextoDocumentado> variaveis{
        {"ROTEIRIZACAO_CONFIG", QT_TRANSLATE_NOOP("korva", "o arquivo de configurações a ler")},
        {"KORVA_DB_USER", QT_TRANSLATE_NOOP("korva", "SQLite: o usuário da sessão (padrão KORVA)")},
        {"PGPASSFILE", QT_TRANSLATE_NOOP("korva", "PostgreSQL: o arquivo de senhas do cliente "
                                                  "(padrão ~/.pgpass)")},
    };
    return variaveis;
}

const std::vector<TextoDocumentado>& codigosDeSaida() {
    static const std::vector<TextoDocumentado> codigos{
        {"0", QT_TRANSLATE_NOOP("korva", "a operação foi concluída")},
        {"1", QT_TRANSLATE_NOOP("korva", "a operação falhou ou foi recusada (a mensagem diz por "
                                         "quê)")},
        {"2", QT_TRANSLATE_NOOP("korva", "nenhum comando foi dado")},
        {"3", QT_TRANSLATE_NOOP("korva", "exportar: nenhum pedido a enviar no período")},
        {"4", QT_TRANSLATE_NOOP("korva", "outra execução do mesmo comando para a mesma empresa "
                                         "está em andamento")},
    };
    return codigos;
}

void imprimirAjuda(QTextStream& out, const QString& comando) {
    if (!comando.isEmpty()) {
        const auto found = commands().find(comando);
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
    for (const auto& [name, command] : commands())
        imprimirComando(out, command);
    out << '\n' << shell::tr("Opções:") << '\n';
    for (const TextoDocumentado& opcao : opcoesGerais())
        out << "  " << opcao.nome << "\n      " << shell::tr(opcao.descricao) << '\n';
    out << '\n' << shell::tr("Códigos de saída:") << '\n';
    for (const TextoDocumentado& codigo : codigosDeSaida())
        out << "  " << codigo.nome << "  " << shell::tr(codigo.descricao) << '\n';
    out.flush();
}

} // namespace cli
