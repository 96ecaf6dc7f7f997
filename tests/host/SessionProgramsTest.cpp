// Host programs that work on the session: sequences, clock, user, company and permission,
// digits, telephone, error wording, accounting inconsistencies.
#include "HostFixture.h"

#include "db/DbError.h"

#include <QDateTime>

namespace {

// Adds nothing to the fixture; it gives the tests below a suite name of their own to be
// instantiated under.
class SessionPrograms : public HostFixture {};

// nextValue only builds the SQL expression; evaluating it draws the number, so two evaluations
// give 1 and then 2. The third sequence starts at 1 again, as each keeps its own count, and its
// lower case name must be found as well.
TEST_P(SessionPrograms, SequencesGiveNewNumbersAndUnknownOnesFail) {
    const auto& dialect = connection().dialect();
    EXPECT_EQ(eval(dialect.nextValue("KORVA_VEN.SQ_ROMANEIO")).toLongLong(), 1);
    EXPECT_EQ(eval(dialect.nextValue("KORVA_VEN.SQ_ROMANEIO")).toLongLong(), 2);
    EXPECT_EQ(eval(dialect.nextValue("korva_fin.sq_ocorrencia_cliente")).toLongLong(), 1);
    EXPECT_THROW(eval(dialect.nextValue("KORVA_VEN.SQ_NAO_EXISTE")), db::DbError);
}

// Here the expression is part of the VALUES list, so the number is drawn while the row is being
// inserted. A highest key of 2 after two rows shows that the second insert went on from the first.
TEST_P(SessionPrograms, SequenceDrawnInsideAnInsertFillsTheKey) {
    db::execute("INSERT INTO KORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, CHAVE) VALUES (" +
                connection().dialect().nextValue("KORVA_MAT.SQ_INTEGRACAO_LOG") + ", 'x')");
    db::execute("INSERT INTO KORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, CHAVE) VALUES (" +
                connection().dialect().nextValue("KORVA_MAT.SQ_INTEGRACAO_LOG") + ", 'y')");
    EXPECT_EQ(db::scalar("SELECT MAX(ID_INTEGRACAO_LOG) FROM KORVA_MAT.INTEGRACAO_LOG").toInt(), 2);
}

TEST_P(SessionPrograms, ServerClockIsLocalTimeAndUserIsTheSessions) {
    const QDateTime server = eval(connection().dialect().serverTime()).toDateTime();
    // The difference is taken without its sign, as either clock may be ahead. Five seconds cover a
    // slow run, while a server answering in UTC would be off by hours in most time zones.
    EXPECT_LE(qAbs(server.secsTo(QDateTime::currentDateTime())), 5);
    // SQLite has no login, so the expected name comes from KORVA_DB_USER, or is KORVA when that is
    // not set. Otherwise it is the user of the connection URL in upper case.
    const QString expected = backend() == testsupport::Backend::Sqlite
                                 ? qEnvironmentVariable("KORVA_DB_USER", "KORVA")
                                 : db::DatabaseUrl::parse(url()).user.toUpper();
    EXPECT_EQ(eval(connection().dialect().sessionUser()).toString(), expected);
}

TEST_P(SessionPrograms, InsertTimeIsTheDefaultOfCacheDate) {
    // The two seconds of slack are for a stored time without fractions: a row written at
    // 10:00:05.7 may read back as 10:00:05, which is before the moment the test began.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    // DATA is left out on purpose, so that the column default has to fill it.
    db::execute("INSERT INTO KORVA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ('1', 'SP', '<x/>')");
    const QDateTime stored = db::scalar("SELECT DATA FROM KORVA.CACHE_CADASTRO").toDateTime();
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, QDateTime::currentDateTime().addSecs(2));
}

// The company is null until it is set. Setting the NLS parameters afterwards must leave it alone,
// hence the second reading.
TEST_P(SessionPrograms, CompanyIsKeptBySession) {
    EXPECT_TRUE(function("KORVA.PKG_KORVA.GET_EMPRESA").isNull());
    call("KORVA.PKG_KORVA.SET_EMPRESA", {{"p_empresa", 7}});
    EXPECT_EQ(function("KORVA.PKG_KORVA.GET_EMPRESA").toInt(), 7);
    call("KORVA.SET_NLS_PARAMETERS");
    EXPECT_EQ(function("KORVA.PKG_KORVA.GET_EMPRESA").toInt(), 7);
}

TEST_P(SessionPrograms, PermissionFollowsTheUsersRows) {
    const QString user = eval(connection().dialect().sessionUser()).toString();
    // No row at all: every company.
    EXPECT_EQ(function("KORVA.PERMISSAO_EMPRESA", {1}).toInt(), 1);
    EXPECT_EQ(function("KORVA.PERMISSAO_EMPRESA", {2}).toInt(), 1);
    // The name is stored in lower case to show that the match ignores case. Once the user has a
    // row, only the companies listed are allowed: 2 passes and 1 no longer does.
    insert("KORVA.PERMISSAO_USUARIO_EMPRESA", {{"USUARIO", user.toLower()}, {"CODIGO_EMPRESA", 2}});
    // A row of another user for company 1 must not open that company to this one.
    insert("KORVA.PERMISSAO_USUARIO_EMPRESA", {{"USUARIO", "OUTRO"}, {"CODIGO_EMPRESA", 1}});
    EXPECT_EQ(function("KORVA.PERMISSAO_EMPRESA", {1}).toInt(), 0);
    EXPECT_EQ(function("KORVA.PERMISSAO_EMPRESA", {2}).toInt(), 1);
    // As the company list asks.
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "UM"}});
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", "DOIS"}});
    // The function is called for each row with a column as its argument. With both companies
    // inserted, MIN would give 1 if the filter let company 1 through.
    EXPECT_EQ(db::scalar("SELECT MIN(CODIGO_EMPRESA) FROM KORVA_FIS.EMPRESA WHERE " +
                         connection().dialect().program("KORVA.PERMISSAO_EMPRESA") +
                         "(EMPRESA.CODIGO_EMPRESA) = 1")
                  .toInt(),
              2);
}

TEST_P(SessionPrograms, SoNumeroKeepsDigitsOnly) {
    EXPECT_EQ(function("KORVA.SO_NUMERO", {"12.345.678/0001-90"}).toString(), "12345678000190");
    // The superscript two counts as a digit in some Unicode classifications, but only 0 to 9 may
    // stay.
    EXPECT_EQ(function("KORVA.SO_NUMERO", {"(11) 5555-1234 ramal ²"}).toString(), "1155551234");
    // A text without digits gives null, not an empty string.
    EXPECT_TRUE(function("KORVA.SO_NUMERO", {"abc"}).isNull());
    EXPECT_TRUE(eval(connection().dialect().program("KORVA.SO_NUMERO") + "(NULL)").isNull());
}

TEST_P(SessionPrograms, TelephoneOfAnEntity) {
    // Inserts one telephone row; main fills PRINCIPAL, and ddd is a QVariant so that it can be
    // null.
    const auto phone = [&](int entity, int id, const QString& type, const QVariant& ddd,
                           const QString& number, int main) {
        insert("KORVA_VEN.TELEFONE_ENTIDADE", {{"ID_TELEFONE_ENTIDADE", id},
                                               {"ID_ENTIDADE", entity},
                                               {"TIPO_TELEFONE", type},
                                               {"DDD", ddd},
                                               {"NUMERO", number},
                                               {"PRINCIPAL", main}});
    };
    phone(10, 1, "F", "11", "5555-0001", 0);
    phone(10, 2, "C", "11", "99999-0002", 1);
    // A typed null for the area code: the number must then come out without the parentheses.
    phone(20, 3, "F", QVariant(QMetaType::fromType<QString>()), "5555-0003", 0);
    const QString program =
        connection().dialect().program("KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE");
    // Passes NULL as the type, which leaves the choice to the program. For entity 10 that is the
    // main number, id 2, although id 1 was inserted first.
    const auto telephone = [&](int entity) {
        return eval(program + "(:e, NULL)", {{"e", entity}});
    };
    EXPECT_EQ(telephone(10).toString(), "(11) 99999-0002");
    EXPECT_EQ(telephone(20).toString(), "5555-0003");
    EXPECT_TRUE(telephone(30).isNull());
    // Asking for type F picks the number of that type even though it is not the main one.
    EXPECT_EQ(function("KORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE", {10, "F"}).toString(),
              "(11) 5555-0001");
    // One program's result is passed straight to another within a single SQL expression: "(11)
    // 99999-0002" becomes 11999990002.
    EXPECT_EQ(
        eval(connection().dialect().program("KORVA.SO_NUMERO") + "(" + program + "(:e, NULL))",
             {{"e", 10}})
            .toString(),
        "11999990002");
}

TEST_P(SessionPrograms, ErrorTextsBecomeSentences) {
    // The texts are written out, so each backend must understand the wording of Oracle, PostgreSQL
    // and SQLite alike. The first two tell a blocked delete from a missing parent; SQLite's
    // foreign key message does not, so its sentence names both.
    const struct {
        const char* text;
        const char* sentence; // nullptr: the text itself
    } cases[] = {
        {"ORA-00001: unique constraint (KORVA_VEN.PK_PEDIDO) violated", "Registro duplicado"},
        {"ORA-02292: integrity constraint (X) violated - child record found",
         "Registro não pode ser excluído"},
        {"ORA-02291: integrity constraint (X) violated - parent key not found",
         "Registro relacionado não encontrado"},
        {"ERROR:  update or delete on table \"a\" violates foreign key constraint \"f\" on table "
         "\"b\"",
         "Registro não pode ser excluído"},
        {"ERROR:  insert or update on table \"b\" violates foreign key constraint \"f\"",
         "Registro relacionado não encontrado"},
        {"FOREIGN KEY constraint failed", "Registro relacionado não encontrado ou em uso"},
        {"ORA-01400: cannot insert NULL into (\"KORVA\".\"T\".\"C\")",
         "Campo obrigatório não informado."},
        {"ORA-01403: no data found", "Registro não encontrado."},
        {"ERROR:  query returned no rows", "Registro não encontrado."},
        {"Tabela bloqueada por outro usuário", nullptr},
    };
    for (const auto& c : cases) {
        const QString result =
            function("KORVA.PKG_ERRO.MENSAGEM_ERRO", {QString(c.text)}).toString();
        // A known error is checked by the start of its sentence only, since more may follow. An
        // unknown text must come back unchanged.
        if (c.sentence)
            EXPECT_TRUE(result.startsWith(QString::fromUtf8(c.sentence)))
                << c.text << " -> " << result.toStdString();
        else
            EXPECT_EQ(result, QString(c.text));
    }
    EXPECT_TRUE(
        eval(connection().dialect().program("KORVA.PKG_ERRO.MENSAGEM_ERRO") + "(NULL)").isNull());
}

// The texts this backend's own driver gives for a violation get the same sentences.
TEST_P(SessionPrograms, DriverErrorsBecomeSentences) {
    // Returns the driver's text, or an empty string when the statement succeeds; the two ASSERT
    // lines below stop the test in that case.
    const auto errorOf = [](const QString& sql) {
        try {
            db::execute(sql);
        } catch (const db::DbError& error) {
            return error.text();
        }
        return QString();
    };
    db::execute("INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO) "
                "VALUES (1, 10)");
    // The id is new and only SEQUENCIAL_PEDIDO repeats, so the violation is of the unique rule on
    // that column, not of the id.
    const QString duplicate = errorOf("INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO "
                                      "(ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO) VALUES (2, 10)");
    // SEQUENCIAL_PEDIDO is left out, which a mandatory column without a default refuses.
    const QString missing = errorOf("INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO "
                                    "(ID_PEDIDO_INTEGRACAO) VALUES (3)");
    ASSERT_FALSE(duplicate.isEmpty());
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(function("KORVA.PKG_ERRO.MENSAGEM_ERRO", {duplicate}).toString(),
              "Registro duplicado: já existe um registro com esta identificação.");
    EXPECT_EQ(function("KORVA.PKG_ERRO.MENSAGEM_ERRO", {missing}).toString(),
              "Campo obrigatório não informado.");
    // Only the first row remains, and the connection still answers after two failed statements.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO_INTEGRACAO"), 1);
}

TEST_P(SessionPrograms, AccountingInconsistenciesAreRecordedAndCleared) {
    const QString base = "KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.";
    // With nothing pending, recording must succeed and write no rows.
    call(base + "grava_inconsistencia");
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    for (int i = 1; i <= 2; ++i)
        insert("KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE",
               {{"CODIGO_EMPRESA", 1},
                {"DATA", QDateTime(QDate(2024, 12, i), QTime(10, 0))},
                {"CHAVE", QString("NF %1").arg(i)},
                {"ESPECIE", "NF"},
                {"DOCUMENTO", QString::number(i)},
                {"DESCRICAO_ERRO", "Conta contábil não encontrada"}});
    call(base + "grava_inconsistencia");
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 2);
    // The recorded row keeps the date and time of the pending one, not the moment of recording.
    EXPECT_EQ(db::scalar("SELECT DATA FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                         "WHERE CHAVE = 'NF 2'")
                  .toDateTime(),
              QDateTime(QDate(2024, 12, 2), QTime(10, 0)));
    call(base + "zera_inconsistencia");
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"), 0);
    // Clearing empties the pending rows but not the recorded ones, so recording again adds nothing
    // and the count stays at 2.
    call(base + "grava_inconsistencia");
    EXPECT_EQ(count("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 2);
}

// The description is a name followed by the plate. Vehicle 5 has no denomination and takes its
// model's name; vehicle 6 has both, and the denomination wins.
TEST_P(SessionPrograms, VehicleDescription) {
    insert("KORVA_FRO.MODELO", {{"CODIGO_MODELO", 1}, {"DESCRICAO", "ACCELO 815"}});
    insert("KORVA_FRO.DENOMINACAO", {{"CODIGO_DENOMINACAO", 3}, {"DESCRICAO", "CAMINHAO BAU"}});
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 5}, {"NUMERO_PLACA", "ABC-1234"}, {"CODIGO_MODELO", 1}});
    insert("KORVA_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 6},
                                     {"NUMERO_PLACA", "XYZ-9876"},
                                     {"CODIGO_MODELO", 1},
                                     {"CODIGO_DENOMINACAO", 3}});
    EXPECT_EQ(function("KORVA_FRO.DESCRICAO_EQUIPAMENTO", {5}).toString(), "ACCELO 815 ABC-1234");
    EXPECT_EQ(function("KORVA_FRO.DESCRICAO_EQUIPAMENTO", {6}).toString(), "CAMINHAO BAU XYZ-9876");
}

// TEST_P bodies do not run until their suite is instantiated, which happens here.
KORVA_BOTH_BACKENDS(SessionPrograms);

} // namespace
