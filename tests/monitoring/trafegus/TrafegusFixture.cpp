#include "TrafegusFixture.h"

using monitoring::Cor;

void TrafegusFixture::SetUp() {
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    servico.setCredenciais("usuario.tf", kSenha);
    servico.setCodigoAplicacao("042");
    configuracao("[Trafegus]\nCodigoAplicacao=042\n");
    insert("KORVA_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1},
                                    {"UTILIZA_MONITORAMENTO_VIAGEM", 1},
                                    {"LAYOUT_INTEGRACAO", "T"},
                                    {"ID_API_CARGA_TRAFEGUS", kApi},
                                    {"CODIGO_PGR_PADRAO", "PGR-9"}});
    insert("KORVA_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", kApi},
                                        {"NOME", "Trafegus"},
                                        {"USUARIO", "usuario.tf"},
                                        {"SENHA", kSenha},
                                        {"URL", QString::fromStdString(servico.baseUrl())}});
    const QStringList recursos{"Authenticate",
                               "BuscarVeiculo/",
                               "EnviarVeiculo",
                               "BuscarMotorista/",
                               "EnviarMotorista",
                               "BuscarAjudante/",
                               "EnviarAjudante",
                               "BuscarTransportador/",
                               "EnviarTransportador",
                               "InserirViagem",
                               "AtualizarViagem/:id_viagem",
                               "cancelarViagem/:id_viagem"};
    for (int i = 0; i < recursos.size(); ++i)
        insert("KORVA_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", i + 1},
                                                {"ID_INTEGRACAO_API", kApi},
                                                {"NOME_RECURSO", recursos[i].section('/', 0, 0)},
                                                {"STORED_PROCEDURE", "/" + recursos[i]}});
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1},
                                 {"RAZAO_SOCIAL", "KORVA MATRIZ LTDA"},
                                 {"NOME_FANTASIA", "KORVA MATRIZ"},
                                 {"CGC", "11.222.333/0001-44"},
                                 {"ENDERECO", "Rua A"},
                                 {"NUMERO", "10"},
                                 {"BAIRRO", "Centro"},
                                 {"CIDADE", "Cuiabá"},
                                 {"UF", "MT"},
                                 {"CEP", "78000-000"}});
    insert("KORVA_FIN.CIDADE", {{"CODIGO_CIDADE", 1},
                                {"NOME", "Cuiabá"},
                                {"UF", "MT"},
                                {"CODIGO_MUNICIPIO_IBGE", "5103403"}});
    insert("KORVA_FIN.CIDADE", {{"CODIGO_CIDADE", 2},
                                {"NOME", "Várzea Grande"},
                                {"UF", "MT"},
                                {"CODIGO_MUNICIPIO_IBGE", "5108402"}});
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 800},
                                 {"RAZAO_SOCIAL", "KORVA MATRIZ LTDA"},
                                 {"CGC", "11.222.333/0001-44"},
                                 {"LATITUDE", "-15.601"},
                                 {"LONGITUDE", "-56.097"}});
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 900},
                                 {"RAZAO_SOCIAL", "MERCADO SAO JOAO LTDA"},
                                 {"NOME_FANTAZIA", "MERCADO SÃO JOÃO"},
                                 {"CGC", "22.333.444/0001-55"},
                                 {"ENDERECO", " RUA DA CONCEIÇÃO "},
                                 {"NUMERO", "100"},
                                 {"BAIRRO", "CENTRO"},
                                 {"CIDADE", "Cuiabá"},
                                 {"UF", "MT"},
                                 {"CEP", "78005-100"},
                                 {"LATITUDE", "-15.6012345678"},
                                 {"LONGITUDE", "-56.0978765432"},
                                 {"CODIGO_CIDADE", 1}});
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 901},
                                 {"RAZAO_SOCIAL", "PADARIA BOA LTDA"},
                                 {"NOME_FANTAZIA", "PADARIA BOA"},
                                 {"UF", "MT"},
                                 {"CODIGO_CIDADE", 1}});
    insert("KORVA_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 1},
                                       {"CODIGO_CLIENTE", 901},
                                       {"ENDERECO", "AVENIDA DAS FLORES"},
                                       {"NUMERO", "55"},
                                       {"BAIRRO", "CRISTO REI"},
                                       {"CIDADE", "Várzea Grande"},
                                       {"CODIGO_CIDADE", 2},
                                       {"UF", "MT"},
                                       {"CEP", "78110-000"},
                                       {"LATITUDE", "-15.65"},
                                       {"LONGITUDE", "-56.13"}});
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 7}, {"NUMERO_PLACA", "ABC1D23"}, {"TIPO_RODADO", "01"}});
    insert("KORVA_VEN.ENTIDADE",
           {{"ID_ENTIDADE", 50}, {"NOME", "JOAO"}, {"CPF_CNPJ", "123.456.789-01"}});
    insert("KORVA_VEN.ENTIDADE",
           {{"ID_ENTIDADE", 60}, {"NOME", "PEDRO"}, {"CPF_CNPJ", "98765432100"}});
    insert("KORVA_VEN.ENTIDADE",
           {{"ID_ENTIDADE", 61}, {"NOME", "PAULO"}, {"CPF_CNPJ", "55566677788"}});
    insert("KORVA_RH.FUNCIONARIO",
           {{"CODIGO_FUNCIONARIO", 20}, {"NOME", "JOAO MOTORISTA"}, {"ID_ENTIDADE", 50}});
    insert("KORVA_RH.FUNCIONARIO",
           {{"CODIGO_FUNCIONARIO", 30}, {"NOME", "PEDRO AJUDANTE"}, {"ID_ENTIDADE", 60}});
    insert("KORVA_RH.FUNCIONARIO",
           {{"CODIGO_FUNCIONARIO", 31}, {"NOME", "PAULO AJUDANTE"}, {"ID_ENTIDADE", 61}});
    insert("KORVA_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 1},
                                        {"ID_ENTIDADE", 70},
                                        {"RAZAO_SOCIAL", "TRANSPORTES RAPIDO LTDA"},
                                        {"CGC", "44.555.666/0001-77"}});
    insert("KORVA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", 10},
                                  {"CODIGO_EMPRESA", 1},
                                  {"CODIGO_VEICULO", 7},
                                  {"CODIGO_MOTORISTA", 20},
                                  {"CODIGO_ENTREGADOR", 30},
                                  {"SEQUENCIAL_TRANSPORTADORA", 1},
                                  {"PLACA_VEICULO", "ABC 1D23"},
                                  {"POLYLINE_ROTEIRIZADOR", "abc~def"}});
    insert("KORVA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 101},
                                {"CODIGO_EMPRESA", 1},
                                {"CODIGO_CLIENTE", 900},
                                {"SEQUENCIAL_ROMANEIO", 10},
                                {"ORDEM_CARREGAMENTO", 2}});
    insert("KORVA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 102},
                                {"CODIGO_EMPRESA", 1},
                                {"CODIGO_CLIENTE", 901},
                                {"SEQUENCIAL_LOCAL_ENTREGA", 1},
                                {"SEQUENCIAL_ROMANEIO", 10},
                                {"ORDEM_CARREGAMENTO", 1}});
    const QList<QVariantList> notas{{1, 101, 900, 5001, 1500.5}, {2, 102, 901, 5002, 200}};
    for (const QVariantList& n : notas) {
        insert("KORVA_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", n[0]},
                                        {"CODIGO_EMPRESA", 1},
                                        {"SEQUENCIAL_PEDIDO", n[1]},
                                        {"SEQUENCIAL_ROMANEIO", 10},
                                        {"CODIGO_CLIENTE", n[2]},
                                        {"NUMERO", n[3]},
                                        {"SITUACAO", "A"},
                                        {"UF_ORIGEM", "MT"},
                                        {"UF_DESTINO", "MT"},
                                        {"VALOR_TOTAL", n[4]}});
        insert("KORVA_NFE.NOTA_FISCAL", {{"ID_NOTA_FISCAL", n[0]},
                                         {"SEQUENCIAL_NOTA_SAIDA", n[0]},
                                         {"CODIGO_EMPRESA", 1},
                                         {"NUMERO", n[3]},
                                         {"SITUACAO", "A"},
                                         {"VALOR_TOTAL", n[4]}});
    }
    insert("KORVA_FIS.CTE", {{"ID_CTE", 1},
                             {"CODIGO_EMPRESA", 1},
                             {"NUMERO_DOCUMENTO", 3001},
                             {"SITUACAO", "A"},
                             {"VALOR_PRESTACAO_SERVICO_TOTAL", 120.75}});
    insert("KORVA_FIS.CTE_VIAGEM",
           {{"ID_CTE_VIAGEM", 1}, {"ID_CTE", 1}, {"SEQUENCIAL_ROMANEIO", 10}});
    insert("KORVA_FIS.CTE_VIAGEM_PEDIDO", {{"ID_CTE_VIAGEM_PEDIDO", 1},
                                           {"ID_CTE_VIAGEM", 1},
                                           {"SEQUENCIAL_PEDIDO", 101},
                                           {"SEQUENCIAL_NOTA_SAIDA", 1}});
}

void TrafegusFixture::TearDown() {
    qunsetenv("ROTEIRIZACAO_CONFIG");
    DatabaseTest::TearDown();
}

void TrafegusFixture::configuracao(const QByteArray& texto) {
    if (!arquivoConfiguracao.isOpen()) {
        ASSERT_TRUE(arquivoConfiguracao.open());
    }
    arquivoConfiguracao.resize(0);
    arquivoConfiguracao.write(texto);
    arquivoConfiguracao.flush();
    qputenv("ROTEIRIZACAO_CONFIG", arquivoConfiguracao.fileName().toUtf8());
}

std::unique_ptr<monitoring::MonitoramentoViagens> TrafegusFixture::novo() {
    auto m = std::make_unique<monitoring::MonitoramentoViagens>();
    m->vCodigoEmpresa = 1;
    m->vSequencialRomaneio = 10;
    m->cliente().setTempoLimite(1500);
    m->FormShow();
    return m;
}

void TrafegusFixture::estado(int valor, qint64 viagem) {
    db::execute("UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :v, ID_VIAGEM_TRAFEGUS = :i",
                {{"v", valor}, {"i", viagem}});
}

int TrafegusFixture::estado() {
    return db::scalar("SELECT STATUS_MONITORAMENTO FROM KORVA_VEN.ROMANEIO").toInt();
}

QVariant TrafegusFixture::coluna(const QString& sql) {
    return db::scalar(sql);
}

QStringList TrafegusFixture::caminhos() {
    QStringList resultado;
    for (const peers::RecordedRequest& r : servico.requests())
        resultado << QString::fromStdString(r.method + " " + r.path);
    return resultado;
}
