// roteirizacao carga-inicial produtos|veiculos|clientes: the "Carga Inicial" tab of the console
// for the company of --empresa, with the given groups or vehicles marked, printing the files
// written.
#include "Command.h"
#include "MonitoramentoTerminal.h"
#include "console/CargaInicial.h"
#include "console/ConsultasConsole.h"
#include "console/LayoutRoteirizador.h"
#include "db/Dataset.h"
#include "monitoring/ravex/EnviaCargaRavex.h"
#include "shell/Erro.h"

#include <QSet>
#include <functional>

namespace {

using Chave = std::function<QString(const db::Dataset&, int)>;

// The rows whose key is in the option's list (or every row with --todos) get the mark; a key the
// list does not hold is an error before anything is filed or written.
void marcar(cli::Context& c, const QString& opcao, db::Dataset& lista, const Chave& chave) {
    const bool todos = c.options.count("todos") > 0;
    // The two sides are equal when both options were given or neither was; exactly one is
    // required.
    if (todos == (c.options.count(opcao) > 0))
        throw shell::Erro("Informe --" + opcao + " ou --todos.");
    QSet<QString> pedidas;
    for (const QString& k : c.option(opcao).split(',', Qt::SkipEmptyParts))
        pedidas.insert(k.trimmed());
    QSet<QString> encontradas;
    for (int row = 0; row < lista.recordCount(); ++row) {
        const QString k = chave(lista, row);
        if (todos || pedidas.contains(k)) {
            // The mark is stored in the dataset itself, which the caller then hands to the
            // console's generator.
            lista.setValue(row, "SELECIONADO", 1);
            encontradas.insert(k);
        }
    }
    // Runs after the whole list was scanned. QSet has no fixed order, so with several missing keys
    // any one of them may be named.
    for (const QString& k : pedidas)
        if (!encontradas.contains(k))
            throw shell::Erro("--" + opcao + ": " + k + " não está na lista.");
}

// Gives a numeric column as whole digits, so that it compares equal to what is typed: 10.0 becomes
// "10". Any fraction is cut off.
QString inteiro(const db::Dataset& lista, int row, const char* campo) {
    return QString::number(qint64(lista.value(row, campo).toDouble()));
}

// The options each form takes besides the global ones.
void exigirOpcoes(const cli::Context& c, const QString& forma, const QStringList& proprias) {
    // The parser merges the options of all three forms, so "clientes --grupos 1:10" gets past it
    // and is refused here. A new option of one form must join this list to be refused in the
    // others.
    for (const QString& opcao : QStringList{"grupos", "veiculos", "todos", "de", "ate"})
        if (c.options.count(opcao) && !proprias.contains(opcao))
            throw shell::Erro("Opção --" + opcao + " não se aplica a carga-inicial " + forma + ".");
}

// The pages the console shows for the layout: Pathfind all three, Ravex 2.0 the vehicles,
// Roadnet the products and the clients.
void exigirPagina(int layout, const QString& forma) {
    const bool mostra = layout == console::LayoutPathfind ||
                        (layout == console::LayoutRavex && forma == "veiculos") ||
                        (layout == console::LayoutRoadnet && forma != "veiculos");
    if (!mostra)
        throw shell::Erro("A carga inicial de " + forma +
                          " não se aplica ao roteirizador da empresa (layout " +
                          QString::number(layout) + ").");
}

exportacao::ResultadoRemessa produtos(cli::Context& c, const console::CargaInicial& carga) {
    exigirOpcoes(c, "produtos", {"grupos", "todos"});
    db::Dataset lista;
    console::abrirProdutosCarga(lista);
    // The key joins family and group as --grupos expects them: family 1 with group 10 is "1:10".
    marcar(c, "grupos", lista, [](const db::Dataset& l, int row) {
        return inteiro(l, row, "CODIGO_FAMILIA") + ":" + inteiro(l, row, "CODIGO_GRUPO");
    });
    return console::gerarCargaProdutos(carga, lista);
}

exportacao::ResultadoRemessa veiculos(cli::Context& c, const console::CargaInicial& carga) {
    exigirOpcoes(c, "veiculos", {"veiculos", "todos"});
    db::Dataset lista;
    console::abrirVeiculosCarga(lista);
    marcar(c, "veiculos", lista,
           [](const db::Dataset& l, int row) { return inteiro(l, row, "CODIGO"); });
    return console::gerarCargaVeiculos(carga, lista);
}

// Marks no rows: the period alone is passed on as the selection, and requiredPeriod throws before
// the generator is called.
exportacao::ResultadoRemessa clientes(cli::Context& c, const console::CargaInicial& carga) {
    exigirOpcoes(c, "clientes", {"de", "ate"});
    const auto [de, ate] = c.requiredPeriod();
    return console::gerarCargaClientes(carga, de, ate);
}

int runCargaInicial(cli::Context& c) {
    // No word, or more than one, becomes an empty form, which matches no entry and so ends in the
    // error below.
    const QString forma = c.words.size() == 1 ? c.words.first() : QString();
    // The shared function type lets one call site run whichever form was chosen; a new form needs
    // the same signature and an entry here.
    const std::map<QString, decltype(&produtos)> formas = {
        {"produtos", produtos}, {"veiculos", veiculos}, {"clientes", clientes}};
    const auto encontrada = formas.find(forma);
    if (encontrada == formas.end())
        throw shell::Erro("Informe o que carregar: produtos, veiculos ou clientes.");
    console::CargaInicial carga = console::cargaInicialDaEmpresa(c.empresa());
    // Captures c by reference, which holds because carga lives only inside this run. The
    // monitoring object is created when the callback is called and must outlive the send that uses
    // its terminal.
    carga.enviaVeiculosRavex = [&c](int empresa, const QList<qint64>& veiculos) {
        cli::MonitoramentoDaEmpresa monitoramento(c.out, empresa);
        return monitoring::enviarVeiculosRavex(monitoramento.terminal, veiculos);
    };
    // Checked before the form's function runs, so a form the layout does not show fails before its
    // list is opened or its load generated.
    exigirPagina(carga.layout.toInt(), forma);
    const exportacao::ResultadoRemessa r = encontrada->second(c, carga);
    for (const QString& arquivo : r.arquivos)
        c.out << "Arquivo: " << arquivo << "\n";
    c.out.flush();
    // The exit status follows gerado, not the number of files printed.
    return r.gerado ? 0 : 1;
}

// The spacing in the usage is syntax: a "|" between blanks starts another form for wordsOfUsage,
// and the three blanks before the description end the synopsis.
const bool registered = cli::registerCommand(
    {"carga-inicial",
     "carga-inicial produtos (--grupos F:G,...|--todos) | carga-inicial veiculos "
     "(--veiculos N,...|--todos) | carga-inicial clientes --de DD/MM/YYYY --ate DD/MM/YYYY   "
     "envia a carga inicial de produtos, veículos ou clientes ao roteirizador",
     runCargaInicial,
     "roteirizacao --db sqlite:demo/korva.db --empresa 1 --sim carga-inicial produtos --grupos "
     "1:10,2:20"});

} // namespace
