#include "db/Query.h"
#include "devdb/DevDb.h"
#include "monitoring/MonitoramentoViagens.h"
#include "peers/FakeTrafegus.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <QTemporaryFile>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

// The demo's Trafegus manifest goes through "Envia" with the demo account, whose simulator is
// moved here from its fixed port.
class TrafegusDemoTest : public testsupport::DatabaseTest {
  protected:
    testsupport::FakeInteracao pessoa;
    peers::FakeTrafegus servico; // the demo account's credentials and application code
};
KORVA_BOTH_BACKENDS(TrafegusDemoTest);

TEST_P(TrafegusDemoTest, TheDemoManifestIsSentWithItsAssistantCarrierAndTransportDocument) {
    devdb::insertDemoData(hostSession(), {60});
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET URL = :u WHERE ID_INTEGRACAO_API = 2",
                {{"u", QString::fromStdString(servico.baseUrl())}});
    QTemporaryFile configuracao;
    ASSERT_TRUE(configuracao.open());
    configuracao.write("[Trafegus]\nCodigoAplicacao=101\n");
    configuracao.flush();
    qputenv("ROTEIRIZACAO_CONFIG", configuracao.fileName().toUtf8());

    monitoring::MonitoramentoViagens m;
    m.vCodigoEmpresa = 5;
    m.vSequencialRomaneio =
        db::scalar("SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = 5")
            .toDouble();
    ASSERT_GT(m.vSequencialRomaneio, 0);
    m.cliente().setTempoLimite(1500);
    m.FormShow();
    const bool enviado = m.acionar("Envia");
    qunsetenv("ROTEIRIZACAO_CONFIG");
    QStringList log;
    for (const monitoring::LinhaLog& linha : m.linhasLog())
        log << linha.texto;
    ASSERT_TRUE(enviado) << log.join('\n').toStdString();

    QStringList caminhos;
    nlohmann::ordered_json viagem;
    for (const peers::RecordedRequest& r : servico.requests()) {
        caminhos << QString::fromStdString(r.method + " " + r.path).section('/', 0, 1);
        if (r.path == "/InserirViagem")
            viagem = nlohmann::ordered_json::parse(r.body)["viagem"][0];
    }
    EXPECT_THAT(caminhos,
                ::testing::ElementsAre("GET /BuscarVeiculo", "POST /EnviarVeiculo",
                                       "GET /BuscarMotorista", "POST /EnviarMotorista",
                                       "GET /BuscarAjudante", "POST /EnviarAjudante",
                                       "GET /BuscarTransportador", "POST /EnviarTransportador",
                                       "POST /InserirViagem", "PUT /AtualizarViagem"));
    EXPECT_EQ(viagem["viag_pgpg_codigo"], "PGR-DEMO");
    EXPECT_EQ(viagem["veiculos"][0]["placa"], "RAF2B34");
    EXPECT_EQ(viagem["locais"].size(), 3u);
    EXPECT_TRUE(viagem["locais"].back().contains("conhecimentos"));
    EXPECT_EQ(viagem["locais"].back()["conhecimentos"][0]["notas_fiscais"].size(), 1u);
    EXPECT_EQ(db::scalar("SELECT STATUS_MONITORAMENTO FROM KORVA_VEN.ROMANEIO "
                         "WHERE CODIGO_EMPRESA = 5")
                  .toInt(),
              2);
}

} // namespace
