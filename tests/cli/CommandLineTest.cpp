/*
 * Runs the real program as a child process against the test's database and checks what a person
 * would see: exit code, output and error text. The fixture prepares two companies, a permission
 * for one of them and a configuration file that the child finds through an environment variable.
 * One test goes through a table of refusals, the other through accepted placements of the global
 * options.
 */
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

struct Saida {
    int codigo = -1;
    QString out;
    QString err;
};

// roteirizacao as a person runs it, on the test's database; KORVA is the user of the embedded
// database and of the throw-away server alike.
class CommandLineTest : public testsupport::DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        // Company 1 is the one that works and 3 exists without permission, while 999 is not
        // inserted: that gives the refusals below two different reasons.
        insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "KORVA"}});
        insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "OUTRA"}});
        // The user may work with company 1 only.
        insert("KORVA.PERMISSAO_USUARIO_EMPRESA",
               {{"USUARIO", sessionUser()}, {"CODIGO_EMPRESA", 1}});
        // The temporary file gets its name on opening, and executar passes that name on.
        ASSERT_TRUE(configuracao.open());
        configuracao.write("[Banco]\nSenhaPapel=ABCDEFGHIJKLMNOPQRSTUVWXYZ123\n");
        // The child reads the file by name, so the text must have left this process's buffer
        // before it starts.
        configuracao.flush();
    }

    // The name comes from the connection itself, through the dialect's own expression, so the
    // permission row matches the user on either database.
    QString sessionUser() {
        return db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    }

    Saida executar(const QStringList& argumentos) {
        QProcess processo;
        // Starts from the current environment, so the child keeps the variables it needs to run,
        // and adds the configuration path.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ROTEIRIZACAO_CONFIG", configuracao.fileName());
        processo.setProcessEnvironment(ambiente);
        processo.start(QString(KORVA_BINARY_DIR) + "/roteirizacao", argumentos);
        // A child that hangs is killed after 60 seconds, so that it cannot block the whole test
        // run.
        if (!processo.waitForFinished(60000))
            processo.kill();
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }

    QTemporaryFile configuracao;
};

} // namespace

KORVA_BOTH_BACKENDS(CommandLineTest);

// Every refusal: a non-zero exit, one line that names the fault, nothing on the output.
TEST_P(CommandLineTest, RefusesWhatItCannotDoWithOneClearLine) {
    QTemporaryDir vazia;
    // The directory exists but the file does not. SQLite creates a missing file by default when it
    // opens one, hence the check for an empty directory at the end.
    const QString ausente = "sqlite:" + vazia.filePath("nao-existe.db");
    struct Case {
        QStringList argumentos;
        QString motivo;
    };
    const QString db = url();
    // Each case pairs arguments with a fragment of the expected message. 4294967297 is 2^32 + 1:
    // cut to 32 bits it would become 1, the permitted company, so it has to be refused as a
    // number. The last case expects the password masked in the address that the message repeats.
    const QList<Case> casos{
        {{"--db", db, "info", "--frobnicate", "7"}, "Opção desconhecida: --frobnicate"},
        {{"--db", db, "info", "--lista", "pendentes"}, "não se aplica ao comando info"},
        {{"--db", db, "info", "extra"}, "Argumento inesperado: extra"},
        {{"--db", db, "desconhecido"}, "Comando desconhecido: desconhecido"},
        {{"info"}, "Opção obrigatória ausente: --db"},
        {{"--db", db, "--empresa", "1", "--empresa", "1", "info"}, "Opção repetida: --empresa"},
        {{"--db", db, "info", "--empresa"}, "A opção --empresa precisa de um valor."},
        {{"--db", db, "--empresa", "abc", "info"}, "Empresa inválida em --empresa: abc"},
        {{"--db", db, "--empresa", "1.5", "info"}, "Empresa inválida em --empresa: 1.5"},
        {{"--db", db, "--empresa", "-1", "info"}, "Empresa inválida em --empresa: -1"},
        {{"--db", db, "--empresa", "4294967297", "info"}, "Empresa inválida em --empresa"},
        {{"--db", db, "--empresa", "999", "info"}, "Empresa 999 não cadastrada."},
        {{"--db", db, "--empresa", "3", "info"}, "Sem permissão para trabalhar com a empresa 3."},
        {{"--db", db, "pedidos", "--lista", "pendentes", "--de", "10/12/2024", "--ate",
          "01/12/2024"},
         "A data de --de (10/12/2024) é posterior à de --ate (01/12/2024)."},
        {{"--db", db, "--sim", "exportar", "--de", "10/12/2024", "--ate", "01/12/2024", "--todos"},
         "A data de --de (10/12/2024) é posterior à de --ate (01/12/2024)."},
        {{"--db", ausente, "info"}, "Arquivo de banco de dados não encontrado"},
        {{"--db", "postgresql://u:Secr3tPw@/db", "info"}, "postgresql://u:***@/db"},
    };
    for (const Case& caso : casos) {
        const Saida saida = executar(caso.argumentos);
        const std::string como = caso.argumentos.join(' ').toStdString();
        EXPECT_NE(saida.codigo, 0) << como;
        EXPECT_TRUE(saida.err.contains(caso.motivo)) << como << "\n" << saida.err.toStdString();
        // Trimming drops the final line break, so a count of zero means exactly one line.
        EXPECT_EQ(saida.err.trimmed().count('\n'), 0) << como << "\n" << saida.err.toStdString();
        // Checked for every case, though only the last one carries a password.
        EXPECT_FALSE(saida.err.contains("Secr3tPw")) << como;
        EXPECT_TRUE(saida.out.isEmpty()) << como << "\n" << saida.out.toStdString();
    }
    EXPECT_TRUE(QDir(vazia.path()).isEmpty()) << "a missing database file was created";
}

// The global options work wherever the usage shows them, before or after the command.
TEST_P(CommandLineTest, GlobalOptionsWorkBeforeAndAfterTheCommand) {
    // The same options are tried before the command, after it, and with an explicit company; the
    // first two show that company 1 is picked without --empresa.
    for (const QStringList& argumentos :
         {QStringList{"--db", url(), "--sim", "info"}, QStringList{"info", "--db", url(), "--sim"},
          QStringList{"--db", url(), "--empresa", "1", "--sim", "info"}}) {
        const Saida saida = executar(argumentos);
        EXPECT_EQ(saida.codigo, 0) << argumentos.join(' ').toStdString() << "\n"
                                   << saida.err.toStdString();
        EXPECT_TRUE(saida.out.contains("empresa\t1\n")) << saida.out.toStdString();
        EXPECT_TRUE(saida.out.contains("nome_empresa\tKORVA")) << saida.out.toStdString();
    }
}
