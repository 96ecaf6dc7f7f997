/*
 * Seeds one monitored trip in the database and gives the tests small helpers to shift its state
 * and read it back. SetUp writes the company's settings, the service account with its resources,
 * and a romaneio with vehicle, driver and orders; novo() then opens the object under test on those
 * same keys. The helpers use SQL directly, so a test compares stored rows and not what the object
 * reports. Simulator and account row share credentials and token, and must change together.
 */
#include "MonitoramentoFixture.h"

using monitoring::Cor;

void MonitoramentoFixture::SetUp() {
    DatabaseTest::SetUp();
    // A skip in the base SetUp ends just that function, so without this return the inserts would
    // still run.
    if (IsSkipped())
        return;
    servico.setCredenciais("OPERADOR-1", "usuario.pf", kUuid);
    insert("KORVA_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1},
                                    {"LAYOUT_EXPORTACAO_DADOS", 3},
                                    {"UTILIZA_MONITORAMENTO_VIAGEM", 1},
                                    {"LAYOUT_INTEGRACAO", "P"},
                                    {"ID_API_CARGA_PATHFIND", kApi}});
    insert("KORVA_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", kApi},
                                        {"NOME", "Pathfind"},
                                        {"DOMINIO", " OPERADOR-1 "},
                                        {"USUARIO", "usuario.pf"},
                                        {"SENHA", kUuid},
                                        {"URL", QString::fromStdString(servico.baseUrl())}});
    // The text before the slash becomes the resource name and the whole becomes its path:
    // "liberarViagem/:idRoute" is stored as name "liberarViagem" and path
    // "/liberarViagem/:idRoute". Two names differ by one letter, "consultar..." and "consulta...",
    // and are separate resources.
    const QStringList recursos{"Authenticate",
                               "confirmarCarregamento",
                               "consultarliberacaoViagem/:idRoute",
                               "liberarViagem/:idRoute",
                               "consultaliberacaoViagem/:idRoute",
                               "reverterliberacaoViagem/:idRoute"};
    for (int i = 0; i < recursos.size(); ++i)
        insert("KORVA_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", i + 1},
                                                {"ID_INTEGRACAO_API", kApi},
                                                {"NOME_RECURSO", recursos[i].section('/', 0, 0)},
                                                {"STORED_PROCEDURE", "/" + recursos[i]}});
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 7}, {"NUMERO_PLACA", "ABC1D23"}, {"TIPO_RODADO", "01"}});
    insert("KORVA_VEN.ENTIDADE", {{"ID_ENTIDADE", 50}, {"NOME", "JOAO"}, {"CPF_CNPJ", "1"}});
    insert("KORVA_RH.FUNCIONARIO",
           {{"CODIGO_FUNCIONARIO", 20}, {"NOME", "JOAO MOTORISTA"}, {"ID_ENTIDADE", 50}});
    insert("KORVA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", 10},
                                  {"CODIGO_EMPRESA", 1},
                                  {"CODIGO_VEICULO", 7},
                                  {"CODIGO_MOTORISTA", 20},
                                  {"PLACA_VEICULO", "ABC 1D23"}});
    // Order 101 gets P-1, 102 gets P-2 and 103 gets P-3; ValidacaoTest rebuilds these values from
    // the order number, so the pairing must hold.
    const QStringList pois{"P-1", "P-2", "P-3"};
    for (int i = 0; i < pois.size(); ++i)
        insert("KORVA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 101 + i},
                                    {"CODIGO_EMPRESA", 1},
                                    {"CODIGO_CLIENTE", 900 + i},
                                    {"SEQUENCIAL_ROMANEIO", 10},
                                    {"ROTA_MONITORAMENTO_ID", "R-77"},
                                    {"ROTA_MONITORAMENTO_POI", pois[i]}});
}

std::unique_ptr<monitoring::MonitoramentoViagens> MonitoramentoFixture::novo() {
    auto m = std::make_unique<monitoring::MonitoramentoViagens>();
    m->vCodigoEmpresa = 1;
    m->vSequencialRomaneio = 10;
    m->cliente().setTempoLimite(1500);
    m->FormShow();
    return m;
}

void MonitoramentoFixture::enderecoDaConta(const QString& url) {
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET URL = :u", {{"u", url}});
}

// Registers the token with the simulator as well as in the row, so that a request carrying it is
// accepted without a login. The age goes back in time as negative seconds: 10 minutes gives
// addSecs(-600).
void MonitoramentoFixture::tokenGuardado(int minutos, const QString& token) {
    servico.aceitarToken(token.toStdString());
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET TOKEN = :t", {{"t", token}});
    const QString momento =
        QDateTime::currentDateTime().addSecs(-60LL * minutos).toString("dd/MM/yyyy HH:mm:ss");
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p "
                "WHERE NOME_RECURSO = 'Authenticate'",
                {{"p", momento}});
}

void MonitoramentoFixture::estado(int valor) {
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :v", {{"v", valor}});
}

// A NULL would read as 0 here, the same as a trip not yet sent.
int MonitoramentoFixture::estado() {
    return db::scalar("SELECT STATUS_MONITORAMENTO FROM KORVA_VEN.ROMANEIO").toInt();
}

QString MonitoramentoFixture::tokenDaConta() {
    return db::scalar("SELECT TOKEN FROM KORVA_MAT.INTEGRACAO_API").toString();
}

QString MonitoramentoFixture::ponteiro(const QString& recurso) {
    return db::scalar("SELECT PONTEIRO_INTEGRACAO FROM KORVA_MAT.INTEGRACAO_RECURSO "
                      "WHERE NOME_RECURSO = :n",
                      {{"n", recurso}})
        .toString();
}

// rfind from position 0 matches a prefix, so "/liberarViagem" counts "/liberarViagem/R-77".
int MonitoramentoFixture::pedidosAo(const std::string& caminho) {
    int n = 0;
    for (const peers::RecordedRequest& r : servico.requests())
        n += r.path.rfind(caminho, 0) == 0 ? 1 : 0;
    return n;
}
