#include "MonitoramentoFixture.h"

#include "monitoring/trafegus/RespostaTrafegus.h"

#include <QTemporaryFile>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// The exchange frame as the other two services use it: the Ravex password grant and the
// Trafegus basic authentication with its application header.
class QuadroTrocaTest : public MonitoramentoFixture {
  protected:
    void contaDoServico(int id, const QString& letra, const char* coluna) {
        // A column name cannot be bound as a parameter, so it is put into the text and the values
        // are bound.
        db::execute(
            QString("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :l, %1 = :id").arg(coluna),
            {{"l", letra}, {"id", id}});
        insert("KORVA_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", id},
                                            {"USUARIO", "conta.x"},
                                            {"SENHA", "Senha&Forte=1"},
                                            {"URL", QString::fromStdString(outro.baseUrl())}});
        insert("KORVA_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", 100 + id},
                                                {"ID_INTEGRACAO_API", id},
                                                {"NOME_RECURSO", "Authenticate"},
                                                {"STORED_PROCEDURE", "/token"}});
    }

    peers::FakeHttpPeer outro;
};
KORVA_BOTH_BACKENDS(QuadroTrocaTest);

TEST_P(QuadroTrocaTest, RavexLogsInWithThePasswordGrantAndRecordsNoSecret) {
    contaDoServico(5, "X", "ID_API_RAVEX");
    outro.enqueue(
        {200, R"({"access_token":"rv-tok-778899","token_type":"bearer"})", {}, "application/json"});
    auto m = novo();
    ASSERT_TRUE(m->Autenticacao(5, "Authenticate"));
    const peers::RecordedRequest login = outro.requests().at(0);
    // The & and = inside the password are percent-encoded; left as they are, the & would end the
    // field after "Senha".
    EXPECT_EQ(login.body, "password=Senha%26Forte%3D1&username=conta.x&grant_type=password");
    EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(m->accessToken, "rv-tok-778899");
    EXPECT_EQ(db::scalar("SELECT TOKEN FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 5")
                  .toString(),
              "rv-tok-778899");
    // The login is logged with {} in place of its body, since that body holds the password.
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG", "JSON_ENVIO = '{}'"), 1);
    EXPECT_FALSE(textoDosRegistros().contains("rv-tok-778899"));
}

TEST_P(QuadroTrocaTest, TrafegusUsesBasicAuthenticationAndItsApplicationCode) {
    contaDoServico(6, "T", "ID_API_CARGA_TRAFEGUS");
    QTemporaryFile configuracao;
    ASSERT_TRUE(configuracao.open());
    configuracao.write("[Trafegus]\nCodigoAplicacao=042\n");
    configuracao.flush();
    qputenv("ROTEIRIZACAO_CONFIG", configuracao.fileName().toUtf8());
    auto m = novo();
    ASSERT_TRUE(m->Autenticacao(6, "Authenticate"));
    EXPECT_EQ(outro.requestCount(), 0u);
    const monitoring::RequisicaoServico pedido = monitoring::requisicaoTrafegus(
        QString::fromStdString(outro.baseUrl()) + "/BuscarVeiculo/ABC1D23", "GET", "{}");
    const monitoring::RespostaServico resposta = m->cliente().executar(pedido);
    qunsetenv("ROTEIRIZACAO_CONFIG");
    EXPECT_FALSE(resposta.falhou());
    const peers::RecordedRequest r = outro.requests().at(0);
    EXPECT_EQ(r.basicAuthUser, "conta.x");
    EXPECT_EQ(r.header("X-App-Trafegus"), "042");
    EXPECT_THAT(r.header("Accept"), HasSubstr("application/json"));
    EXPECT_EQ(r.header("Content-Length"), "2");
}

} // namespace
