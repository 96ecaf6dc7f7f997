/*
 * Tests how the library takes over a host's session. The host leaves named rows in KORVA_SESSION,
 * and DBSync attaches the library's connection to the host's database, turns the "*BDE*" rows into
 * connection parameters, deletes them and sets the language. Other tests cover the console, the
 * cleanup in LibExit and a connection the library opens by itself. Much of this state is static,
 * so the tests must put back what they change.
 */
#include "db/Connection.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "plugin/ui/Biblioteca.h"
#include "shell/Configuracao.h"
#include "shell/DataModuleLibrary.h"
#include "shell/Erro.h"
#include "shell/QueryHelpers.h"
#include "shell/Relogio.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>

using namespace shell;
using testsupport::DatabaseTest;
using testsupport::FakeInteracao;

namespace {

// Q_OBJECT gives the class its own name at run time, the one the modal record is compared with. It
// is also why the .moc file is included at the end of this source.
class ConsoleStandIn : public QDialog {
    Q_OBJECT
};

class SessionHandoverTest : public DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before going on.
        if (IsSkipped())
            return;
        Biblioteca::setFabricaConsole([] { return new ConsoleStandIn; });
    }
    void TearDown() override {
        // The library lets go first, while the database it may still have to clean is there.
        Biblioteca::LibExit();
        DatabaseTest::TearDown();
    }
    void sessionRow(const QString& name, const QString& value, int order) {
        insert("KORVA.KORVA_SESSION", {{"name", name}, {"c_value", value}, {"n_value", order}});
    }
    FakeInteracao person;
};

} // namespace

KORVA_BOTH_BACKENDS(SessionHandoverTest);

TEST_P(SessionHandoverTest, TakesOverParametersInOrderAndConsumesRows) {
    // The rows are inserted out of order, yet the parameters follow n_value: 1, 2, 3. The marker
    // is removed inside a name too, so "*BDE*SERVER*BDE* NAME" becomes "SERVER NAME". The row
    // without the marker is neither read nor deleted.
    sessionRow("*BDE*LANGUAGE", "3", 3);
    sessionRow("*BDE*USER NAME", "VENDAS", 1);
    sessionRow("*BDE*SERVER*BDE* NAME", "korva", 2);
    sessionRow("OTHER", "kept", 4);

    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);

    EXPECT_EQ(connection().params(),
              QStringList({"USER NAME=VENDAS", "SERVER NAME=korva", "LANGUAGE=3"}));
    EXPECT_EQ(Biblioteca::dataModule()->idioma(), 3);
    EXPECT_EQ(TDataModule_Library::nomeIdioma(3), "English");
    EXPECT_EQ(count("KORVA.KORVA_SESSION", "name LIKE '*BDE*%'"), 0);
    EXPECT_EQ(count("KORVA.KORVA_SESSION"), 1);
    EXPECT_TRUE(connection().isConnected());
}

TEST_P(SessionHandoverTest, SecondSyncWithoutRowsEmptiesParametersAndLanguageDefaults) {
    sessionRow("*BDE*LANGUAGE", "2", 1);
    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    EXPECT_EQ(Biblioteca::dataModule()->idioma(), 2);
    // The first sync consumed the only row, so this one finds none. It must not keep the old
    // parameters, and the language falls back from 2 to 1.
    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    EXPECT_TRUE(connection().params().isEmpty());
    EXPECT_EQ(Biblioteca::dataModule()->idioma(), 1);
    EXPECT_TRUE(connection().isConnected());
}

// Two hosts start at the same moment on the same database: both write their rows before either
// plug-in reads. Each plug-in takes its own host's values, and the other host's rows survive
// until its own plug-in consumes them.
TEST_P(SessionHandoverTest, TwoHostsStartingAtOnceKeepTheirOwnRows) {
    // A second Qt connection to the same address plays the other host, with a session of its own.
    QSqlDatabase second = db::openDatabase(db::DatabaseUrl::parse(url()), "second-host");
    devdb::installHostPrograms(second);
    db::Connection& secondHost = db::Connection::named("second-host");
    secondHost.attach(second);
    const auto write = [](db::Connection& host, const QString& language, const QString& company) {
        int order = 1;
        for (const auto& [name, value] : {std::pair<QString, QString>{"*BDE*LANGUAGE", language},
                                          {"*BDE*DEFAULT COMPANY", company}})
            db::execute("INSERT INTO KORVA.KORVA_SESSION (name, c_value, n_value) "
                        "VALUES (:name, :value, :n)",
                        {{"name", name}, {"value", value}, {"n", order++}}, host);
    };
    const auto rowsOf = [](db::Connection& host) {
        return db::scalar("SELECT COUNT(*) FROM KORVA.KORVA_SESSION", {}, host).toInt();
    };
    write(connection(), "3", "4");
    write(secondHost, "2", "7");

    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    EXPECT_EQ(connection().params(), QStringList({"LANGUAGE=3", "DEFAULT COMPANY=4"}));
    EXPECT_EQ(Biblioteca::dataModule()->idioma(), 3);
    // The two rows left are the second host's, untouched by the first sync.
    EXPECT_EQ(rowsOf(secondHost), 2);

    // The library has one current connection, so this sync moves it to the second host and
    // connection() now reports that host's parameters.
    ASSERT_EQ(Biblioteca::DBSync(second), 0);
    EXPECT_EQ(connection().params(), QStringList({"LANGUAGE=2", "DEFAULT COMPANY=7"}));
    EXPECT_EQ(Biblioteca::dataModule()->idioma(), 2);
    EXPECT_EQ(rowsOf(secondHost), 0);

    // Order matters: Qt wants no handle in use when a connection is removed. The named connection
    // lets go, the library's goes back to the first host, and the local handle is closed and
    // emptied before the removal.
    secondHost.detach();
    connection().attach(hostSession());
    second.close();
    second = QSqlDatabase();
    QSqlDatabase::removeDatabase("second-host");
}

TEST_P(SessionHandoverTest, NonNumericLanguageIsPortuguese) {
    // Text that isn't a number gives language 1 instead of an error.
    sessionRow("*BDE*LANGUAGE", "english", 1);
    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    EXPECT_EQ(Biblioteca::dataModule()->idioma(), 1);
}

TEST_P(SessionHandoverTest, NonModalConsoleMakesNoClockQueryAndStaysOpen) {
    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    EXPECT_EQ(Biblioteca::abrirConsole(false), 0);
    EXPECT_TRUE(person.modalWindows.isEmpty());
}

TEST_P(SessionHandoverTest, ModalConsoleOpensWhenClocksAgree) {
    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    EXPECT_EQ(Biblioteca::abrirConsole(true), 0);
    EXPECT_EQ(person.modalClasses, QStringList{"ConsoleStandIn"});
    EXPECT_TRUE(person.texts("warning").isEmpty());
}

// The library's key lists end with it; a list of the host under another key stays.
TEST_P(SessionHandoverTest, LibExitEmptiesTheLibrarysKeyListsOfTheSession) {
    ASSERT_EQ(Biblioteca::DBSync(hostSession()), 0);
    for (int chave : {1, 2, 3, 4, 7})
        InsereClausulaIn(chave, chave * 10);
    // TearDown calls LibExit again, so a second call has to be harmless.
    Biblioteca::LibExit();
    // Reads through the host's own handle, so the check doesn't lean on the library after its
    // exit. Keys 1 to 4 are gone, and key 7 keeps its value 7 * 10.
    QSqlQuery chaves("SELECT CHAVE, NUMERO FROM KORVA.CLAUSULA_IN", hostSession());
    QStringList restantes;
    while (chaves.next())
        restantes << chaves.value(0).toString() + "=" + QString::number(chaves.value(1).toInt());
    EXPECT_EQ(restantes, QStringList{"7=70"});
}

// Connecting by itself: the role where the server has roles, session settings, default
// company. The role is enabled by membership: neither backend needs a settings file.
TEST_P(SessionHandoverTest, ConnectingByItselfSetsDefaultCompanyAndTheRoleWhereThereIsOne) {
    QTemporaryDir pasta;
    // Names a file that is never created, so the connection has to work without settings.
    qputenv("ROTEIRIZACAO_CONFIG", pasta.filePath("roteirizacao.ini").toUtf8());
    db::Connection& own = db::Connection::named("own");
    own.setAfterConnect(
        [](db::Connection& c) { Biblioteca::dataModule()->Database1AfterConnect(c); });
    Biblioteca::carregar();
    own.setParams({"SERVER NAME=" + url(), "DEFAULT COMPANY=4"});
    // Puts the host programs into a database as it opens; the company lookup below calls one of
    // them.
    db::Connection::setOpenHook(
        [](db::Connection& c) { devdb::installHostPrograms(c.database()); });
    const auto empresa = [&own] {
        return db::scalar("SELECT " + own.dialect().program("KORVA.PKG_KORVA.GET_EMPRESA") + "()",
                          {}, own)
            .toInt();
    };
    own.connect();
    EXPECT_EQ(empresa(), 4);
    // SQLite has no roles, so the change of user can be seen on Postgres only.
    if (backend() == testsupport::Backend::Postgres) {
        EXPECT_EQ(db::scalar("SELECT CAST(CURRENT_USER AS TEXT)", {}, own).toString(),
                  "korva_user");
    }
    // A company that isn't a number falls back to 1. Getting 1 rather than the earlier 4 also
    // shows that connecting again applies the new parameters.
    own.setParams({"SERVER NAME=" + url(), "DEFAULT COMPANY=x"});
    own.connect();
    EXPECT_EQ(empresa(), 1);
    own.disconnect();
    // The open hook and the environment variable hold for the whole process and would reach later
    // tests if left set.
    db::Connection::setOpenHook({});
    qunsetenv("ROTEIRIZACAO_CONFIG");
}

// A role the server lacks is an error naming it, and the session keeps its own user.
TEST_P(SessionHandoverTest, EnablingARoleTheServerLacksNamesTheRole) {
    if (backend() != testsupport::Backend::Postgres)
        GTEST_SKIP() << "SQLite has no roles";
    const QString antes = db::scalar("SELECT CAST(CURRENT_USER AS TEXT)").toString();
    try {
        habilitarPapel(connection(), "KORVA_PAPEL_AUSENTE");
        // Unlike FAIL, this doesn't leave the test, so the user is still compared at the end.
        ADD_FAILURE() << "enabled a role the server lacks";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.text().contains("KORVA_PAPEL_AUSENTE")) << e.text().toStdString();
    }
    EXPECT_EQ(db::scalar("SELECT CAST(CURRENT_USER AS TEXT)").toString(), antes);
}

TEST(ClockCheckTest, ThreeHoursEitherWayIsTheBound) {
    const QDateTime local(QDate(2024, 12, 13), QTime(12, 0));
    struct Case {
        int minutes;
        bool opens;
    };
    // The bound itself is accepted: 180 minutes passes and 181 doesn't, whether the server is
    // ahead or behind.
    for (const Case& c : {Case{179, true}, Case{-179, true}, Case{180, true}, Case{-180, true},
                          Case{181, false}, Case{-181, false}})
        EXPECT_EQ(relogiosConferem(local.addSecs(c.minutes * 60), local), c.opens) << c.minutes;
}

#include "SessionHandoverTest.moc"
