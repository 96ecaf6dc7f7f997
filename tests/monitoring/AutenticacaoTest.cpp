/*
 * Checks how the action "Envia" gets its bearer token: it reuses the stored one while the login
 * resource's pointer is recent and logs in otherwise. Tests age the stored token or script a login
 * fault, build a monitoring object with novo, run the action, then read the peer's requests, the
 * stored token and the log rows. The later tests make the peer repeat credentials and verify that
 * they are masked both in the log table and in the window's log.
 */
#include "MonitoramentoFixture.h"

#include <gmock/gmock.h>

using monitoring::Cor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class AutenticacaoTest : public MonitoramentoFixture {
  protected:
    // Authorization header of the first confirmation request. Without such a request it is empty,
    // which no expected "Bearer ..." text equals.
    std::string portadorDaConfirmacao() {
        for (const peers::RecordedRequest& r : servico.requests())
            if (r.path == "/confirmarCarregamento")
                return r.header("Authorization");
        return {};
    }
};
KORVA_BOTH_BACKENDS(AutenticacaoTest);

TEST_P(AutenticacaoTest, ATokenIsReusedFor120MinutesAfterThePointer) {
    // One minute under the limit of 120, so no login may happen; the next test uses 121, one over.
    tokenGuardado(119);
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    EXPECT_EQ(pedidosAo("/Authenticate"), 0);
    EXPECT_EQ(portadorDaConfirmacao(), std::string("Bearer ") + kTokenAntigo);
}

TEST_P(AutenticacaoTest, AnOlderTokenIsRenewedAndStored) {
    tokenGuardado(121);
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia"));
    ASSERT_EQ(pedidosAo("/Authenticate"), 1);
    // The login has to be the first request, since the confirmation after it carries the token it
    // returns.
    const peers::RecordedRequest login = servico.requests().front();
    EXPECT_EQ(login.body,
              std::string(R"({"operationCode":"OPERADOR-1","userCode":"usuario.pf","uuid":")") +
                  kUuid + "\"}");
    EXPECT_EQ(login.header("Content-Type"), "application/json");
    EXPECT_THAT(tokenDaConta().toStdString(), HasSubstr("pf-token-1"));
    // The new token is both stored and used within the same action, not only from the next one on.
    EXPECT_EQ(portadorDaConfirmacao(), "Bearer " + tokenDaConta().toStdString());
    // The login moves the pointer to the current time; five seconds allow for the run of the test
    // itself.
    const QDateTime ponteiroNovo =
        QDateTime::fromString(ponteiro("Authenticate"), "dd/MM/yyyy HH:mm:ss");
    EXPECT_LE(qAbs(ponteiroNovo.secsTo(QDateTime::currentDateTime())), 5);
}

// A failed login leaves the token alone but still moves the pointer. That is why the second action
// sends the old token without trying to log in again, even though the service has recovered.
TEST_P(AutenticacaoTest, AFailedRefreshKeepsTheOldTokenForAnother120Minutes) {
    tokenGuardado(121);
    servico.setFalha("Authenticate", peers::Falha::Erro500);
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_THAT(linhas(*m, Cor::Vermelho).value(0).toStdString(), HasSubstr("Erro ao executar "));
    EXPECT_EQ(pedidosAo("/confirmarCarregamento"), 0);
    EXPECT_EQ(tokenDaConta(), kTokenAntigo);
    EXPECT_THAT(identificadores(), ElementsAre("Atualização Token Falha INCLUSÃO"));
    // The row carries the text that situacaoIntegracao gives for 999, not the one for the peer's
    // 500.
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "SITUACAO = 'Integração Pendente (Falha)'"), 1);
    // The action stops at the login, so nothing is confirmed and the romaneio keeps its state.
    EXPECT_EQ(estado(), 0);

    servico.setFalha("Authenticate", peers::Falha::Nenhuma);
    auto outra = novo();
    ASSERT_TRUE(outra->acionar("Envia"));
    // The peer counts requests over both actions, so 1 means that the second made no login.
    EXPECT_EQ(pedidosAo("/Authenticate"), 1);
    EXPECT_EQ(portadorDaConfirmacao(), std::string("Bearer ") + kTokenAntigo);
}

TEST_P(AutenticacaoTest, ALoginAnswerWithoutTheTokenFails) {
    servico.setFalha("Authenticate", peers::Falha::SemMembro);
    auto m = novo();
    EXPECT_FALSE(m->acionar("Envia"));
    EXPECT_EQ(m->vIdentificador, "Validação Token Pendente");
    // The HTTP status was a success: the login fails because of its body, and the status is kept
    // as received.
    EXPECT_EQ(m->vStatusCode, 200);
    EXPECT_TRUE(tokenDaConta().isEmpty());
    EXPECT_THAT(identificadores(), ElementsAre("Atualização Token Falha INCLUSÃO"));
}

TEST_P(AutenticacaoTest, ResourceNamesMatchInAnyCaseAndTheLoginIsRecordedFirst) {
    // Makes the stored names differ in case from the ones the code asks for, such as
    // "Authenticate".
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET NOME_RECURSO = UPPER(NOME_RECURSO)");
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    // The rows are read oldest first, so this also fixes their order.
    EXPECT_THAT(identificadores(), ElementsAre("Atualização Token INCLUSÃO",
                                               "Confirmação de Careregamento Concluído INCLUSÃO",
                                               "Liberação de Viagem Concluído INCLUSÃO"));
}

TEST_P(AutenticacaoTest, SecretsNeverReachTheLogTableNorTheLogLines) {
    auto m = novo();
    ASSERT_TRUE(m->acionar("Envia"));
    const QString token = tokenDaConta();
    ASSERT_FALSE(token.isEmpty());
    // A failed login whose answer repeats the secrets.
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = NULL");
    // The first action moved the romaneio on; it goes back to the start so that "Envia" can run
    // again.
    estado(0);
    servico.enqueue({401,
                     R"({"error":"bad login","uuid":")" + std::string(kUuid) +
                         R"(","detail":"token )" + token.toStdString() + " expirado\"}",
                     {},
                     "application/json"});
    EXPECT_FALSE(m->acionar("Envia")) << textoDoLog(*m).toStdString();
    const QString registros = textoDosRegistros();
    const QString linhasDoLog = textoDoLog(*m);
    for (const QString& segredo : {QString(kUuid), token}) {
        EXPECT_FALSE(registros.contains(segredo)) << registros.toStdString();
        EXPECT_FALSE(linhasDoLog.contains(segredo)) << linhasDoLog.toStdString();
    }
    // The rows of both actions are read together. Members are masked by name, and the token inside
    // the free text of "detail" by its value.
    EXPECT_THAT(registros.toStdString(), HasSubstr(R"("uuid":"****")"));
    EXPECT_THAT(registros.toStdString(), HasSubstr(R"("token":"****")"));
    EXPECT_THAT(registros.toStdString(), HasSubstr("token **** expirado"));
}

// A login refused with an answer that repeats the secrets in another form: the failure suffix
// keeps the text from parsing, or the peer escaped or encoded them.
TEST_P(AutenticacaoTest, SecretsEchoedInAnyFormAreMaskedWhetherOrNotTheAnswerParses) {
    const std::string senha = R"(p@ss/"w0rd)";
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET SENHA = :s",
                {{"s", QString::fromStdString(senha)}});
    // The token cases use a value that was never stored, so it can be recognised only by its
    // member name. The password cases repeat a known secret in an altered form.
    const struct {
        const char* nome;
        peers::ScriptedAnswer resposta;
    } casos[] = {
        {"token in a 500", {500, R"({"token":"tok-vazado-1234"})", {}, "application/json"}},
        {"token in an array", {200, R"([{"token":"tok-vazado-1234"}])", {}, "application/json"}},
        {"password url-encoded",
         {401, R"({"erro":"uuid=p%40ss%2F%22w0rd recusado"})", {}, "application/json"}},
        {"password double-escaped",
         {401, R"({"pedido":"{\"uuid\":\"p@ss/\\\"w0rd\"}"})", {}, "application/json"}},
    };
    // Every form is looked for after every case. The log table keeps its rows through the loop, so
    // earlier answers are checked again as well.
    const QStringList formas{QString::fromStdString(senha),
                             R"(p@ss/\"w0rd)",
                             R"(p@ss/\\\"w0rd)",
                             R"(p@ss\/\"w0rd)",
                             "p%40ss%2F%22w0rd",
                             "tok-vazado-1234"};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servico.enqueue(caso.resposta);
        auto m = novo();
        EXPECT_FALSE(m->acionar("Envia"));
        EXPECT_THAT(linhas(*m, Cor::Vermelho).value(0).toStdString(), HasSubstr("****"));
        const QString textos = textoDoLog(*m) + "\n" + textoDosRegistros();
        for (const QString& forma : formas)
            EXPECT_FALSE(textos.contains(forma)) << textos.toStdString();
    }
    // One failed login for each of the four cases. None of them stores a token, so the recent
    // pointer does not keep the next case from logging in.
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "IDENTIFICADOR = 'Atualização Token Falha "
                                                "INCLUSÃO'"),
              4);
}

} // namespace
