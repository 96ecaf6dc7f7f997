#include "shell/QueryHelpers.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "shell/Erro.h"
#include "support/TestDatabase.h"

using namespace shell;
using testsupport::DatabaseTest;

class QueryHelpersTest : public DatabaseTest {};
KORVA_BOTH_BACKENDS(QueryHelpersTest);

TEST_P(QueryHelpersTest, NomeEmpresaGivesTodasCapitalsOrEmpty) {
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 7}, {"RAZAO_SOCIAL", "Distribuidora Sul"}});
    // Zero and negative codes both mean all companies, while a positive code with no row gives an
    // empty string, not an error.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    EXPECT_EQ(NomeEmpresa(7), "DISTRIBUIDORA SUL");
    EXPECT_EQ(NomeEmpresa(99), "");
}

TEST_P(QueryHelpersTest, ProximoSequencialTrimsAndReplacesEveryError) {
    const double first = ProximoSequencial("  KORVA_FIN.SQ_OCORRENCIA_CLIENTE ");
    // Only a greater number is asked for, not the very next one.
    EXPECT_GT(ProximoSequencial("KORVA_FIN.SQ_OCORRENCIA_CLIENTE"), first);
    try {
        ProximoSequencial("  KORVA.SQ_NAO_EXISTE  ");
        // FAIL returns from the test without throwing, so the handler below sees only what the
        // helper threw. The message there carries the trimmed name.
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.text(), "Sequence KORVA.SQ_NAO_EXISTE não existe!");
    }
}

// Values reserved in one statement come out in order, and the next draw follows them; a missing
// sequence is named as a single draw names it.
TEST_P(QueryHelpersTest, ASequenceReservesValuesInOneStatement) {
    Sequencia sequencia("KORVA_FIN.SQ_OCORRENCIA_CLIENTE");
    const double antes = ProximoSequencial("KORVA_FIN.SQ_OCORRENCIA_CLIENTE");
    sequencia.reservar(3);
    const QList<double> valores{sequencia.proximo(), sequencia.proximo(), sequencia.proximo(),
                                sequencia.proximo()};
    EXPECT_EQ(valores, (QList<double>{antes + 1, antes + 2, antes + 3, antes + 4}));
    try {
        Sequencia("KORVA.SQ_NAO_EXISTE").reservar(2);
        FAIL() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.text(), "Sequence KORVA.SQ_NAO_EXISTE não existe!");
    }
}

// A lost connection is reported as what it is, not as a missing sequence.
TEST_P(QueryHelpersTest, ProximoSequencialReportsALostConnection) {
    connection().disconnect();
    try {
        ProximoSequencial("KORVA_FIN.SQ_OCORRENCIA_CLIENTE");
        // The error has to arrive as a db::DbError with its connection flag set, so a caller can
        // tell it from a wrong sequence name.
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.connectionLost());
        EXPECT_EQ(e.text(), "Conexão com o banco de dados não estabelecida.");
    }
}

TEST_P(QueryHelpersTest, BuscaCampoComparesKeyAsTextWithOptionalCondition) {
    EXPECT_EQ(buscaCampoSql("T", "F", "K", ""), "SELECT F FROM T WHERE K = :1");
    // The extra condition gets brackets of its own, so an OR inside it can't widen the match on
    // the key.
    EXPECT_EQ(buscaCampoSql("T", "F", "K", "X = 1"), "SELECT F FROM T WHERE K = :1\nAND (X = 1)");
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "ACME"}});
    EXPECT_EQ(BuscaCampo("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 3).toString(),
              "ACME");
    // The key exists but the condition rules its row out, and that gives null, just as a null key
    // does below.
    EXPECT_TRUE(BuscaCampo("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                           "RAZAO_SOCIAL = 'OUTRA'", 3)
                    .isNull());
    EXPECT_TRUE(
        BuscaCampo("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant()).isNull());
}

TEST_P(QueryHelpersTest, ClausulaInFilesValuesByTypeAndRejectsOthers) {
    // The value's type picks the column: numbers go to NUMERO, text to CARACTER and dates to DATA.
    // Under key 1 the sum is 1234 + 7 + 2.5 = 1243.5.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 1234);
    InsereClausulaIn(1, QVariant::fromValue<uchar>(7));
    InsereClausulaIn(1, 2.5);
    InsereClausulaIn(2, QString("ABC"));
    InsereClausulaIn(3, QDate(2024, 12, 13));
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 1 AND NUMERO IS NOT NULL"), 3);
    EXPECT_EQ(db::scalar("SELECT SUM(NUMERO) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1").toDouble(),
              1243.5);
    EXPECT_EQ(db::scalar("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2").toString(),
              "ABC");
    EXPECT_EQ(db::scalar("SELECT DATA FROM KORVA.CLAUSULA_IN WHERE CHAVE = 3").toDateTime().date(),
              QDate(2024, 12, 13));

    const int before = count("KORVA.CLAUSULA_IN");
    // Booleans, 64-bit integers and empty values are refused. The row count taken before the loop
    // shows that a refused value leaves nothing behind.
    for (const QVariant& bad : {QVariant(true), QVariant(qint64(5)), QVariant()}) {
        try {
            InsereClausulaIn(1, bad);
            FAIL() << "accepted " << bad.typeName();
        } catch (const Erro& e) {
            EXPECT_EQ(e.text(), "Tipo de dado inválido!");
        }
    }
    EXPECT_EQ(count("KORVA.CLAUSULA_IN"), before);
    LimpaClausulaIn(1);
    EXPECT_EQ(count("KORVA.CLAUSULA_IN", "CHAVE = 1"), 0);
    // Clearing touches one key only: the text under key 2 and the date under key 3 are the two
    // rows left.
    EXPECT_EQ(count("KORVA.CLAUSULA_IN"), 2);
}

TEST_P(QueryHelpersTest, ServerClockUserAndCompany) {
    const QDateTime server = DataServidor();
    // Allows just under two minutes either way, as the server's clock needn't match this
    // machine's.
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_FALSE(UsuarioBanco().isEmpty());
    db::execute(
        connection().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA", {{"p_empresa", ":e"}}),
        {{"e", 5}});
    EXPECT_EQ(EmpresaCorrente().toInt(), 5);
}

// A date bound as a parameter and the server's own day compare correctly on both backends.
TEST_P(QueryHelpersTest, DayBoundaryOfBoundDates) {
    LimpaClausulaIn(4);
    InsereClausulaIn(4, QDateTime(QDate(2024, 12, 13), QTime(23, 59, 59)));
    InsereClausulaIn(4, QDateTime(QDate(2024, 12, 14), QTime(0, 0, 0)));
    // The two rows are one second apart, on either side of midnight. Cutting the column to its day
    // lets 13/12 23:59:59 fall within 13/12 to 13/12; uncut, it would lie after an upper bound of
    // midnight.
    const auto within = [&](const QDate& from, const QDate& to) {
        return db::scalar("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 4 AND " +
                              connection().dialect().truncDay("DATA") + " BETWEEN :a AND :b",
                          {{"a", from}, {"b", to}})
            .toInt();
    };
    EXPECT_EQ(within(QDate(2024, 12, 13), QDate(2024, 12, 13)), 1);
    EXPECT_EQ(within(QDate(2024, 12, 14), QDate(2024, 12, 14)), 1);
    EXPECT_EQ(within(QDate(2024, 12, 13), QDate(2024, 12, 14)), 2);
}

TEST(SubstituiTextoTest, ReplacesLeftToRightWithoutRescanning) {
    struct Case {
        QString text, find, with, expected;
    };
    // Text already put in isn't searched again, so "aaa" with "a" to "aa" stops at six letters. An
    // empty search text changes nothing, and case counts.
    const QList<Case> cases = {{"1.234.567", ".", ",", "1,234,567"},
                               {"10:30", ":", "", "1030"},
                               {"abc", "", "x", "abc"},
                               {"aaa", "a", "aa", "aaaaaa"},
                               {"Abc abc", "abc", "X", "Abc X"}};
    for (const Case& c : cases)
        EXPECT_EQ(SubstituiTexto(c.text, c.find, c.with), c.expected) << c.text.toStdString();
}
