// korva-screenshots: the pictures of the README (docs/images), taken from a demo database
// under any Qt platform (scripts/screenshots runs it offscreen). The outside services are
// stand-ins on free ports of this machine, so it runs beside anything else.
#include "Cenas.h"
#include "InteracaoCenas.h"
#include "db/Connection.h"
#include "devdb/DevDb.h"
#include "shell/Configuracao.h"
#include "shell/DataModuleLibrary.h"
#include "shell/Guard.h"
#include "shell/Interacao.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

namespace {

void conectar(const QString& url) {
    db::Connection::setOpenHook(
        [](db::Connection& c) { devdb::installHostPrograms(c.database()); });
    db::Connection& connection = db::Connection::dataBase();
    connection.setParams({"SERVER NAME=" + url, "DEFAULT COMPANY=1"});
    connection.connect();
}

// The scenes in Portuguese, then the console once in English for comparison.
void fotografarTudo(const screenshots::Estudio& estudio, shell::TDataModule_Library& modulo) {
    screenshots::console(estudio, "console.png");
    screenshots::consultaClientes(estudio);
    screenshots::monitoramento(estudio);
    screenshots::inconsistenciasImportacao(estudio);
    screenshots::detalhesRoteirizado(estudio);
    modulo.setIdioma(3);
    screenshots::console(estudio, "console-en.png");
    modulo.setIdioma(1);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription("Takes the README's pictures from a demo database.");
    args.addHelpOption();
    args.addOptions({{"db", "demo database URL (it is changed: use a copy)", "url"},
                     {"saida", "folder of the PNG files", "folder"}});
    args.process(app);
    if (!args.isSet("db") || !args.isSet("saida")) {
        std::fprintf(stderr, "korva-screenshots: --db URL and --saida FOLDER are required\n");
        return 2;
    }
    int falhas = 0;
    shell::setErrorHandler([&falhas](const QString& mensagem) {
        std::fprintf(stderr, "erro: %s\n", qPrintable(mensagem));
        ++falhas;
    });
    try {
        shell::Configuracao::setPastaPadrao(QCoreApplication::applicationDirPath());
        screenshots::InteracaoCenas pessoa;
        shell::setInteracao(&pessoa);
        shell::TDataModule_Library modulo(QCoreApplication::applicationDirPath());
        conectar(args.value("db"));
        QTemporaryDir rascunho;
        fotografarTudo({QDir(args.value("saida")), QDir(rascunho.path()), pessoa}, modulo);
        shell::setInteracao(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
    return falhas == 0 ? 0 : 1;
}
