/*
 * Runs the built programs as child processes and judges them by exit code, output and the files
 * they leave. korva-host first creates a demo SQLite database in a temporary directory; the later
 * commands open it by the same URL, so init-db has to succeed before anything else means much.
 * Settings reach the children through environment variables, which keeps the test process's own
 * environment unchanged.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The programs as a person runs them: the development host creates a demo database and opens
// the console, the command line reads the same database by itself.
namespace {

const QString kBin = KORVA_BINARY_DIR;

struct Resultado {
    int code;
    QString out;
    QString err;
};

Resultado run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

int sessionRows(const QString& dbPath) {
    // Stays -1 if the query cannot run, so a result of 0 means that the table was really read and
    // is empty.
    int rows = -1;
    {
        // The inner scope destroys the query and the connection object before removeDatabase,
        // which Qt requires to be called with no user of that connection left.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "korva-host-test");
        // The KORVA tables are in a file of their own next to the main one: for "korva.db" this
        // opens "korva.db.KORVA".
        db.setDatabaseName(dbPath + ".KORVA");
        db.open();
        QSqlQuery q(db);
        if (q.exec("SELECT COUNT(*) FROM KORVA_SESSION_DADOS") && q.next())
            rows = q.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase("korva-host-test");
    return rows;
}

} // namespace

TEST(KorvaHostTest, DemoDatabaseConsoleScreenshotAndCommandLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("korva.db");
    const QString url = "sqlite:" + path;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the console draw its window and take the screenshot on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KORVA_DEMO_DIR", dir.path());
    QFile ini(dir.filePath("roteirizacao.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Banco]\nSenhaPapel=ABCDEFGHIJKLMNOPQRSTUVWXYZ123\n");
    // Closing flushes the settings to disk before a child process reads them.
    ini.close();
    env.insert("ROTEIRIZACAO_CONFIG", ini.fileName());

    const Resultado init =
        run(kBin + "/korva-host", {"init-db", "--db", url, "--demo", "--pedidos", "50"}, env);
    ASSERT_EQ(init.code, 0) << init.err.toStdString();

    const QString png = dir.filePath("console.png");
    const Resultado host =
        run(kBin + "/korva-host",
            {"--db", url, "--empresa", "1", "--language", "1", "--screenshot", png}, env);
    EXPECT_EQ(host.code, 0) << host.err.toStdString();
    // A missing file has size 0, so this also fails when no screenshot was written.
    EXPECT_GT(QFileInfo(png).size(), 1000);
    EXPECT_EQ(sessionRows(path), 0);

    const Resultado info =
        run(kBin + "/roteirizacao", {"--db", url, "--empresa", "1", "info"}, env);
    EXPECT_EQ(info.code, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("empresa\t1")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("nome_empresa\tKORVA")) << info.out.toStdString();
}

// SQLite has no role to enable: the commands that use no setting run without a settings file.
TEST(KorvaHostTest, CommandLineOnSqliteNeedsNoSettingsFile) {
    QTemporaryDir dir;
    const QString url = "sqlite:" + dir.filePath("korva.db");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Names a settings file that is not created here; the last check makes sure that the commands
    // did not create it either.
    env.insert("ROTEIRIZACAO_CONFIG", dir.filePath("ausente.ini"));
    ASSERT_EQ(
        run(kBin + "/korva-host", {"init-db", "--db", url, "--demo", "--pedidos", "20"}, env).code,
        0);
    // No --empresa is given, yet the output must name company 1.
    const Resultado info = run(kBin + "/roteirizacao", {"--db", url, "info"}, env);
    EXPECT_EQ(info.code, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("empresa\t1")) << info.out.toStdString();
    const Resultado pedidos = run(kBin + "/roteirizacao",
                                  {"--db", url, "--empresa", "1", "pedidos", "--lista", "pendentes",
                                   "--de", "01/01/2000", "--ate", "31/12/2099"},
                                  env);
    EXPECT_EQ(pedidos.code, 0) << pedidos.err.toStdString();
    // The first output line is the tab-separated header. Splitting it makes the check match a
    // whole column name, not part of a longer one.
    EXPECT_TRUE(pedidos.out.section('\n', 0, 0).split('\t').contains("SEQUENCIAL_PEDIDO"))
        << pedidos.out.left(200).toStdString();
    // More than one line break means that at least one line follows the header.
    EXPECT_GT(pedidos.out.count('\n'), 1) << pedidos.out.left(200).toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("ausente.ini")));
}
