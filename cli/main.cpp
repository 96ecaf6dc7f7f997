// roteirizacao: the plug-in's operations without windows, for scripts and scheduled runs.
// It connects by itself (the after-connect steps run) from --db and --empresa.
#include "Command.h"
#include "TerminalInteracao.h"
#include "db/Connection.h"
#include "devdb/DevDb.h"
#include "shell/DataModuleLibrary.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

namespace {

struct Arguments {
    std::map<QString, QString> options;
    QStringList words;
};

// "--name value" pairs and bare "--flag"s; the first bare word is the command.
Arguments parse(const QStringList& raw) {
    Arguments a;
    for (int i = 0; i < raw.size(); ++i) {
        const QString& word = raw[i];
        if (!word.startsWith("--")) {
            a.words << word;
            continue;
        }
        const QString name = word.mid(2);
        const bool hasValue = i + 1 < raw.size() && !raw[i + 1].startsWith("--");
        a.options[name] = hasValue ? raw[++i] : QString("1");
    }
    return a;
}

void usage(QTextStream& err) {
    err << "uso: roteirizacao --db URL [--empresa N] [--sim] COMANDO [opções]" << Qt::endl;
    for (const auto& [name, command] : cli::commands())
        err << "  " << command.usage << Qt::endl;
}

void connect(const Arguments& a) {
    db::Connection::setOpenHook(
        [](db::Connection& c) { devdb::installHostPrograms(c.database()); });
    db::Connection& connection = db::Connection::dataBase();
    QStringList params{"SERVER NAME=" + a.options.at("db")};
    if (a.options.count("empresa"))
        params << "DEFAULT COMPANY=" + a.options.at("empresa");
    connection.setParams(params);
    connection.connect();
}

int run(const Arguments& a, QTextStream& out, QTextStream& err) {
    const QString name = a.words.value(0);
    const auto found = cli::commands().find(name);
    if (found == cli::commands().end() || !a.options.count("db")) {
        usage(err);
        return 2;
    }
    cli::TerminalInteracao port(out, err, a.options.count("sim") > 0);
    if (a.options.count("arquivo"))
        port.setArquivo(a.options.at("arquivo"));
    shell::setInteracao(&port);
    shell::TDataModule_Library dataModule(QCoreApplication::applicationDirPath());
    connect(a);
    cli::Context context{a.options, a.words.mid(1), out, err};
    const int rc = found->second.run(context);
    shell::setInteracao(nullptr);
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return run(parse(app.arguments().mid(1)), out, err);
    } catch (const std::exception& e) {
        err << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
}
