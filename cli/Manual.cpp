#include "Manual.h"

#include "Ajuda.h"
#include "Arguments.h"
#include "Command.h"
#include "shell/ChavesConfiguracao.h"
#include "shell/Textos.h"

#include <QRegularExpression>

namespace cli {

namespace {

// Text for roff: backslashes and a leading dot or quote made literal, dashes as minus signs.
QString roff(const QString& texto) {
    QString t = texto;
    t.replace('\\', "\\e").replace('-', "\\-");
    if (t.startsWith('.') || t.startsWith('\''))
        t.prepend("\\&");
    return t;
}

void secao(QTextStream& out, const char* titulo) {
    out << ".SH " << roff(shell::tr(titulo).toUpper()) << '\n';
}

void item(QTextStream& out, const QString& nome, const QString& descricao) {
    out << ".TP\n.B " << roff(nome) << '\n' << roff(descricao) << '\n';
}

void comandos(QTextStream& out) {
    secao(out, "Comandos");
    for (const auto& [nome, comando] : commands()) {
        out << ".TP\n.B " << roff(synopsisOf(comando)) << '\n';
        if (const QString descricao = descriptionOf(comando); !descricao.isEmpty())
            out << roff(shell::traduzir(descricao)) << '\n';
        if (!comando.example.isEmpty())
            out << ".br\n"
                << roff(shell::tr("Exemplo:")) << "\n.br\n.B " << roff(comando.example) << '\n';
    }
}

void configuracoes(QTextStream& out) {
    secao(out, "Configurações");
    out << roff(shell::tr("O arquivo de configurações é o indicado por ROTEIRIZACAO_CONFIG, ou "
                          "/etc/roteirizacao/roteirizacao.ini (etc/roteirizacao/ abaixo de outro "
                          "prefixo de instalação). Cada valor é lido só pela operação que o usa; "
                          "uma chave desconhecida ou um valor mal formado é recusado com o "
                          "arquivo, a linha e a chave."))
        << '\n';
    for (const shell::ChaveConfiguracao& chave : shell::chavesConfiguracao()) {
        const QString grupo = chave.chave.section('/', 0, 0);
        const QString nome = chave.chave.section('/', 1);
        item(out, "[" + grupo + "] " + nome + "=",
             shell::tr(chave.descricao) + " (" + shell::formaDoValor(chave) + ")");
    }
}

} // namespace

void imprimirManual(QTextStream& out) {
    out << ".TH ROTEIRIZACAO 1 \"\" \"roteirizacao\" \"" << roff(shell::tr("Manual do usuário"))
        << "\"\n.nh\n.ad l\n"; // commands and examples are not hyphenated
    secao(out, "Nome");
    out << "roteirizacao \\- "
        << roff(shell::tr("as operações do plug-in de roteirização sem janelas")) << '\n';
    secao(out, "Sinopse");
    out << ".B " << roff(linhaDeUso()) << '\n';
    out << ".br\n.B " << roff(shell::tr("roteirizacao [COMANDO] --help")) << '\n';
    comandos(out);
    secao(out, "Opções");
    for (const TextoDocumentado& opcao : opcoesGerais())
        item(out, opcao.nome, shell::tr(opcao.descricao));
    configuracoes(out);
    secao(out, "Ambiente");
    for (const TextoDocumentado& variavel : variaveisAmbiente())
        item(out, variavel.nome, shell::tr(variavel.descricao));
    secao(out, "Códigos de saída");
    for (const TextoDocumentado& codigo : codigosDeSaida())
        item(out, codigo.nome, shell::tr(codigo.descricao));
    secao(out, "Veja também");
    out << ".BR korva\\-host (1)\n";
    out.flush();
}

namespace {

// The fixed values of a synopsis token: an option's ("pendentes|enviados", "json"; a value in
// capitals such as "DD/MM/YYYY" is free) or a choice of words ("envia|resolve|cancela").
QStringList valoresFixos(const QString& token, bool deOpcao) {
    static const QRegularExpression fixos("^[a-z0-9][a-z0-9-]*(\\|[a-z0-9][a-z0-9-]*)*$");
    const QString limpo = QString(token).remove(QRegularExpression("[\\[\\]()]"));
    if (!fixos.match(limpo).hasMatch() || (!deOpcao && !limpo.contains('|')))
        return {};
    return limpo.split('|');
}

// One command's options, the values of each option that has fixed ones, and its fixed words.
struct Completacao {
    QStringList opcoes;
    std::map<QString, QStringList> valores;
    QStringList palavras;
};

Completacao completacaoDe(const Command& comando) {
    Completacao c;
    for (const auto& [nome, valor] : optionsOfUsage(comando.usage))
        c.opcoes << "--" + nome;
    const QStringList tokens = synopsisOf(comando).split(' ', Qt::SkipEmptyParts);
    for (int i = 1; i < tokens.size(); ++i) {
        const QString anterior = QString(tokens[i - 1]).remove(QRegularExpression("[\\[\\]()]"));
        const QStringList fixos = valoresFixos(tokens[i], anterior.startsWith("--"));
        if (fixos.isEmpty())
            continue;
        if (anterior.startsWith("--"))
            c.valores[anterior] << fixos;
        else
            c.palavras << fixos;
    }
    c.palavras.removeDuplicates();
    return c;
}

} // namespace

void imprimirCompletacaoBash(QTextStream& out) {
    QStringList nomes;
    for (const auto& [nome, comando] : commands())
        nomes << nome;
    QStringList gerais;
    for (const TextoDocumentado& opcao : opcoesGerais())
        gerais << opcao.nome.section(' ', 0, 0);
    gerais << "--arquivo";
    out << "# bash completion of roteirizacao (written by roteirizacao --completar-bash)\n"
        << "_roteirizacao() {\n"
        << "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} cmd= w\n"
        << "    for w in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
        << "        case \" " << nomes.join(' ') << " \" in *\" $w \"*) cmd=$w; break ;; esac\n"
        << "    done\n"
        << "    case $prev in\n"
        << "    --arquivo|--saida) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
        << "    --language) COMPREPLY=($(compgen -W '1 2 3' -- \"$cur\")); return ;;\n"
        << "    esac\n"
        << "    local opcoes=\"" << gerais.join(' ') << "\" palavras=\n"
        << "    case $cmd in\n"
        << "    '') COMPREPLY=($(compgen -W \"" << nomes.join(' ') << " $opcoes\" -- \"$cur\"));"
        << " return ;;\n";
    for (const auto& [nome, comando] : commands()) {
        const Completacao c = completacaoDe(comando);
        out << "    " << nome << ")\n";
        for (const auto& [opcao, valores] : c.valores)
            out << "        [[ $prev == " << opcao << " ]] && { COMPREPLY=($(compgen -W '"
                << valores.join(' ') << "' -- \"$cur\")); return; }\n";
        out << "        opcoes+=\" " << c.opcoes.join(' ') << "\"; palavras='"
            << c.palavras.join(' ') << "' ;;\n";
    }
    out << "    esac\n"
        << "    COMPREPLY=($(compgen -W \"$opcoes $palavras\" -- \"$cur\"))\n"
        << "}\n"
        << "complete -F _roteirizacao roteirizacao\n";
    out.flush();
}

} // namespace cli
