// roteirizacao: the plug-in's operations without windows, for scripts and scheduled runs.
// It connects by itself (the after-connect steps run) from --db and --empresa.
#include "Ajuda.h"
#include "Arguments.h"
#include "Command.h"
#include "Manual.h"
#include "TerminalInteracao.h"
#include "console/EmpresaPermitida.h"
#include "db/Connection.h"
#include "devdb/DevDb.h"
#include "shell/DataModuleLibrary.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// "--language": the interface language as the host's parameter gives it (1 Portuguese, 2
// Spanish, 3 English); Portuguese without it.
int idiomaPedido(const cli::Arguments& a) {
    const auto found = a.options.find("language");
    if (found == a.options.end())
        return 1;
    static const QRegularExpression idioma("^[123]$");
    if (!idioma.match(found->second).hasMatch())
        throw shell::Erro("Idioma inválido em --language: " + found->second +
                          " (1 português, 2 espanhol, 3 inglês).");
    return found->second.toInt();
}

// "--empresa": a whole number (no sign, no fraction, no more digits than a code has).
std::optional<int> empresaPedida(const cli::Arguments& a) {
    const auto found = a.options.find("empresa");
    if (found == a.options.end())
        return std::nullopt;
    static const QRegularExpression inteiro("^[0-9]{1,9}$");
    if (!inteiro.match(found->second).hasMatch())
        throw shell::Erro("Empresa inválida em --empresa: " + found->second +
                          " (informe o código, um número inteiro).");
    return found->second.toInt();
}

// "--espera": the seconds a job waits for another run of it to end; ten minutes without it, so
// that two runs started by hand take turns as the export's turn made them before.
std::chrono::milliseconds esperaPedida(const cli::Arguments& a) {
    const auto found = a.options.find("espera");
    if (found == a.options.end())
        return std::chrono::minutes(10);
    static const QRegularExpression segundos("^[0-9]{1,5}$");
    if (!segundos.match(found->second).hasMatch())
        throw shell::Erro("Tempo inválido em --espera: " + found->second +
                          " (segundos, de 0 a 99999).");
    return std::chrono::seconds(found->second.toInt());
}

// Whether the job's summary is asked for (--formato json, the only format of a summary).
bool resumoPedido(const cli::Command& command, const cli::Arguments& a) {
    const auto found = a.options.find("formato");
    if (!command.tarefa || found == a.options.end())
        return false;
    if (found->second != "json")
        throw shell::Erro("Formato inválido em --formato: " + found->second + " (use json).");
    return true;
}

void connect(const cli::Arguments& a, std::optional<int> empresa) {
    db::Connection::setOpenHook(
        [](db::Connection& c) { devdb::installHostPrograms(c.database()); });
    db::Connection& connection = db::Connection::dataBase();
    QStringList params{"SERVER NAME=" + a.options.at("db")};
    if (empresa)
        params << "DEFAULT COMPANY=" + QString::number(*empresa);
    connection.setParams(params);
    connection.connect();
    if (empresa)
        console::exigirEmpresaPermitida(*empresa);
}

// What a command needs before it runs: the session to open and how long its job may wait.
struct Preparo {
    const cli::Arguments& argumentos;
    std::optional<int> empresa;
    std::chrono::milliseconds espera;
};

// The command on its own connection, holding its job's lock for the session's company while
// it runs.
int executar(const cli::Command& command, cli::Context& context, const Preparo& preparo) {
    connect(preparo.argumentos, preparo.empresa);
    std::optional<shell::TravaExecucao> trava;
    if (command.tarefa)
        trava.emplace(*command.tarefa, cli::Context::empresa(), preparo.espera);
    return command.run(context);
}

// The company of the summary: --empresa, else the session's when it was opened.
int empresaDoResumo(const Preparo& preparo) {
    if (preparo.empresa)
        return *preparo.empresa;
    try {
        return db::Connection::dataBase().isConnected() ? cli::Context::empresa() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The command with its summary: the command's lines go to stderr, the object alone to stdout,
// also when the run failed, the connection included (its failure is in the object).
int executarComResumo(const cli::Command& command, cli::Context& context, const Preparo& preparo,
                      QTextStream& out) {
    int status = 1;
    try {
        status = executar(command, context, preparo);
    } catch (const std::exception& e) {
        if (dynamic_cast<const shell::ExecucaoEmAndamento*>(&e))
            status = cli::kSaidaEmAndamento;
        context.resumo.falhas << QString::fromUtf8(e.what());
        context.err << "erro: " << context.resumo.falhas.last() << Qt::endl;
    }
    out << QJsonDocument(context.resumo.json(command.name, empresaDoResumo(preparo), status))
               .toJson(QJsonDocument::Compact)
        << Qt::endl;
    return status;
}

int run(const QStringList& raw, QTextStream& out, QTextStream& err) {
    if (raw.isEmpty()) {
        cli::imprimirAjuda(err);
        return cli::kSaidaUso;
    }
    const cli::Arguments a = cli::parseArguments(raw);
    shell::TDataModule_Library dataModule(QCoreApplication::applicationDirPath());
    dataModule.setIdioma(idiomaPedido(a));
    if (!dataModule.traducoesNaoEncontradas().isEmpty())
        throw shell::Erro("Traduções não encontradas: procuradas em " +
                          dataModule.traducoesNaoEncontradas().join(", "));
    if (a.options.count("manual")) {
        cli::imprimirManual(out);
        return 0;
    }
    if (a.options.count("completar-bash")) {
        cli::imprimirCompletacaoBash(out);
        return 0;
    }
    if (a.options.count("help")) {
        cli::imprimirAjuda(out, a.command);
        return 0;
    }
    const std::optional<int> empresa = empresaPedida(a);
    const auto found = cli::commands().find(a.command);
    const std::chrono::milliseconds espera = esperaPedida(a);
    const bool resumo = resumoPedido(found->second, a);
    cli::TerminalInteracao port(resumo ? err : out, err, a.options.count("sim") > 0);
    if (a.options.count("arquivo"))
        port.setArquivo(a.options.at("arquivo"));
    shell::setInteracao(&port);
    cli::Context context{a.options, a.words, resumo ? err : out, err};
    const Preparo preparo{a, empresa, espera};
    const int rc = resumo ? executarComResumo(found->second, context, preparo, out)
                          : executar(found->second, context, preparo);
    shell::setInteracao(nullptr);
    return rc;
}

// Drawing the route map (--mapa) or the driver's sheet (--folha) needs the fonts of a GUI
// application; the command line has no window, so it draws on the offscreen platform unless
// another one is asked for.
std::unique_ptr<QCoreApplication> aplicacao(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--mapa" || QByteArray(argv[i]) == "--folha") {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> app = aplicacao(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return run(app->arguments().mid(1), out, err);
    } catch (const shell::ExecucaoEmAndamento& e) {
        err << "erro: " << e.text() << Qt::endl;
        return cli::kSaidaEmAndamento;
    } catch (const std::exception& e) {
        err << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
}
