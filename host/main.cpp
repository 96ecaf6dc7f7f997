// korva-host: the development stand-in for the ERP. It creates the development database, or
// opens one, leaves the connection parameters in the session table, loads the plug-in and
// drives its three exports in the host's order.
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "roteirizacao.h"
#include "shell/Instalacao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <memory>

namespace {

// Name the session is opened under; the plug-in is handed the connection object itself in
// runConsole.
const char* const kSessionConnection = "korva-host";

// The library handle and the entry points looked up in it; the three pointers hold only until the
// handle is closed at the end of runConsole.
struct Plugin {
    void* handle = nullptr;
    DBSyncFn dbSync = nullptr;
    ExFIntegracaoFn abrir = nullptr;
    LibExitFn libExit = nullptr;
};

// KORVA_PLUGIN, else the installed plug-in (lib/roteirizacao/ below the prefix), else the one
// beside the program (the build tree); a plug-in found nowhere is an error naming every path.
QString pluginPath() {
    const QString fromEnv = qEnvironmentVariable("KORVA_PLUGIN");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QStringList caminhos = shell::caminhosPlugin(QCoreApplication::applicationDirPath());
    for (const QString& caminho : caminhos)
        if (QFileInfo::exists(caminho))
            return caminho;
    throw db::DbError("Plug-in não encontrado: procurado em " + caminhos.join(", "));
}

Plugin loadPlugin() {
    Plugin p;
    p.handle = dlopen(QFile::encodeName(pluginPath()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!p.handle)
        throw db::DbError(QString("Não foi possível carregar o plug-in: %1").arg(dlerror()));
    p.dbSync = reinterpret_cast<DBSyncFn>(dlsym(p.handle, "DBSync"));
    p.abrir =
        reinterpret_cast<ExFIntegracaoFn>(dlsym(p.handle, "Ex_F_IntegracaoPedidosRoteirizacao"));
    p.libExit = reinterpret_cast<LibExitFn>(dlsym(p.handle, "LibExit"));
    if (!p.dbSync || !p.abrir || !p.libExit)
        throw db::DbError("O plug-in não oferece as três entradas esperadas.");
    return p;
}

// The host's session parameters for the plug-in: "*BDE*" rows ordered by n_value. No password
// is written: PostgreSQL sessions authenticate by the server's own means.
void writeSessionRows(db::Connection& host, const QString& url, int language, int empresa) {
    const QList<QPair<QString, QString>> rows = {{"SERVER NAME", url},
                                                 {"LANGUAGE", QString::number(language)},
                                                 {"DEFAULT COMPANY", QString::number(empresa)}};
    // n_value follows the list: "*BDE*SERVER NAME" gets 1, "*BDE*LANGUAGE" 2 and "*BDE*DEFAULT
    // COMPANY" 3.
    int order = 1;
    for (const auto& row : rows)
        db::execute("INSERT INTO KORVA.KORVA_SESSION (name, c_value, n_value) "
                    "VALUES (:name, :value, :n)",
                    {{"name", "*BDE*" + row.first}, {"value", row.second}, {"n", order++}}, host);
}

// Once the console is shown: "&Localizar" as a person would press it, then a picture of the
// window with its pending orders, then the window is closed.
void scheduleScreenshot(const QString& file) {
    // The delay counts from this call, made before the window exists, and the timer fires only
    // once an event loop is running.
    QTimer::singleShot(1500, [file] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // inherits compares the class name through Qt's meta-object, so the host finds the
            // console without its header.
            if (!w->isVisible() || !w->inherits("TF_IntegracaoPedidosRoteirizacao"))
                continue;
            if (auto* localizar = w->findChild<QAbstractButton*>("B_Localizar"))
                localizar->click();
            // The pause leaves time for the click's results to be painted. With w as context, the
            // callback is dropped if the window is destroyed first.
            QTimer::singleShot(500, w, [w, file] {
                w->grab().save(file);
                std::printf("screenshot: %s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
                w->close();
            });
        }
    });
}

// Prepares the session, drives the plug-in over it and returns the code of its window or event
// loop; a failed DBSync gives 1.
int runConsole(const QCommandLineParser& args) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(args.value("db"));
    QSqlDatabase session = db::openDatabase(url, kSessionConnection);
    // Has to precede the SET_EMPRESA call below, which on SQLite is among the programs registered
    // on this connection.
    devdb::installHostPrograms(session);
    db::Connection& host = db::Connection::named("host");
    host.attach(session);
    const int empresa = args.value("empresa").toInt();
    db::execute(
        host.dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA", {{"p_empresa", ":empresa"}}),
        {{"empresa", empresa}}, host);
    writeSessionRows(host, url.toString(), args.value("language").toInt(), empresa);

    Plugin plugin = loadPlugin();
    // The plug-in receives the address of this local, which therefore stays in scope until after
    // libExit.
    if (plugin.dbSync(nullptr, &session, nullptr) != 0)
        return 1;
    // Scheduled before the console opens, because a modal abrir holds this function until the
    // window is closed.
    if (args.isSet("screenshot"))
        scheduleScreenshot(args.value("screenshot"));
    const bool modal = !args.isSet("nao-modal");
    int rc = plugin.abrir(nullptr, modal);
    // A window opened without waiting needs this loop to live; when abrir reports an error the
    // loop is skipped and its code returned.
    if (!modal && rc == 0)
        rc = QApplication::exec();
    // Must come before dlclose, which may unmap the code this pointer leads to.
    plugin.libExit();
    dlclose(plugin.handle);
    // Counted once the plug-in has finished; rows still there are reported on stderr without
    // changing the exit code.
    const int left = db::scalar("SELECT COUNT(*) FROM KORVA.KORVA_SESSION WHERE name LIKE "
                                "'*BDE*%'",
                                {}, host)
                         .toInt();
    host.detach();
    if (left != 0)
        std::fprintf(stderr, "korva-host: %d session rows were left behind\n", left);
    return rc;
}

// Without --pedidos the number of orders stays at the DemoOptions default.
int runInitDb(const QCommandLineParser& args) {
    devdb::DemoOptions options;
    if (args.isSet("pedidos"))
        options.pedidos = args.value("pedidos").toInt();
    const db::DatabaseUrl url = db::DatabaseUrl::parse(args.value("db"));
    devdb::initDatabase(url, args.isSet("demo"), options);
    std::printf("database ready: %s\n", qPrintable(url.toString())); // without the password
    return 0;
}

// Reads the raw arguments because the parser needs an application object, and this answer decides
// which kind main creates.
bool wantsWindows(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (QString(argv[i]) == "init-db")
            return false;
    return true;
}

} // namespace

// Exit codes: 2 without --db, 1 for an exception, otherwise what the chosen run returns.
int main(int argc, char** argv) {
    // Creating the database needs no display; the console does.
    std::unique_ptr<QCoreApplication> app(
        wantsWindows(argc, argv) ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCommandLineParser args;
    args.setApplicationDescription("Development host of the routing-integration plug-in.");
    args.addHelpOption();
    args.addPositionalArgument("init-db", "create the development database");
    args.addOptions({{"db", "database URL (sqlite:PATH or postgresql://user@host:port/db)", "url"},
                     {"demo", "with demo data (init-db)"},
                     {"pedidos", "orders of the main demo company (init-db)", "n"},
                     {"language", "interface language 1..3", "n", "1"},
                     {"empresa", "company of the session", "n", "1"},
                     {"nao-modal", "open the console without waiting"},
                     {"screenshot", "save a PNG of the console once shown, then close", "file"}});
    // Ends the process itself on --help or an unknown option, so the code below sees only
    // arguments that parsed.
    args.process(*app);
    if (!args.isSet("db")) {
        std::fprintf(stderr, "korva-host: --db URL is required\n");
        return 2;
    }
    try {
        // value(0) tolerates an empty list, so no positional argument, or one other than init-db,
        // runs the console.
        if (args.positionalArguments().value(0) == "init-db")
            return runInitDb(args);
        return runConsole(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-host: %s\n", e.what());
        return 1;
    }
}
