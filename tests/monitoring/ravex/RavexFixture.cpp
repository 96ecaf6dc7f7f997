#include "RavexFixture.h"

void RavexFixture::SetUp() {
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    servico.setCredenciais("usuario.rvx", kSenha);
    servico.conhecerTransportadora("55666777000188", 9100);
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "KORVA MATRIZ LTDA"}});
    insert("KORVA_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1},
                                    {"LAYOUT_EXPORTACAO_DADOS", 4},
                                    {"FRETE_PADRAO", "2"},
                                    {"ROTEIRIZAR_PEDIDOS", "L"},
                                    {"ROTEIRIZAR_PEDIDOS_FILTRO", "E"},
                                    {"UTILIZA_MONITORAMENTO_VIAGEM", 1},
                                    {"LAYOUT_INTEGRACAO", "X"},
                                    {"ID_API_RAVEX", kApi},
                                    {"ID_EMPRESA_RAVEX", "UN-1"},
                                    {"ID_EMBARCADOR_RAVEX", "EMB-9"}});
    insert("KORVA_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", kApi},
                                        {"NOME", "Ravex"},
                                        {"USUARIO", "usuario.rvx"},
                                        {"SENHA", kSenha},
                                        {"URL", QString::fromStdString(servico.baseUrl())}});
    const QStringList recursos{
        "Authenticate",
        "enviarGrupoReferencia",
        "enviarPontoReferencia",
        "enviarProdutos",
        "enviarPedido",
        "enviarItensPedido/:id_pedido",
        "enviarTipoVeiculo",
        "localizarTransportadora/",
        "enviarVeiculo",
        "localizarViagemFaturadaIdentificador/",
        "enviarViagemFaturada",
        "localizarEntrega/:id_viagem_monitoramento/:id_integracao_ravex_pedido",
        "enviarEntregas/:id_viagem_monitoramento",
        "enviarNotasFiscais/:id_viagem_monitoramento/:id_entrega_monitoramento",
        "enviarItensNotasFiscais/:id_viagem_monitoramento/:id_entrega_monitoramento/"
        ":id_integracao_monitoramento_nota",
        "cancelarViagemFaturada/:id_viagem_monitoramento",
        "obterRotas?",
        "obterItensRota/:id_rota",
        "cancelarRota/:roteiro_integracao_ravex",
        "cancelarPedido/:roteiro_integracao_ravex"};
    for (int i = 0; i < recursos.size(); ++i)
        insert("KORVA_MAT.INTEGRACAO_RECURSO",
               {{"ID_INTEGRACAO_RECURSO", i + 1},
                {"ID_INTEGRACAO_API", kApi},
                {"NOME_RECURSO", recursos[i].section('/', 0, 0).section('?', 0, 0)},
                {"STORED_PROCEDURE", "/" + recursos[i]}});
    insert("KORVA_FIN.TIPO_CLIENTE",
           {{"SEQUENCIAL_TIPO_CLIENTE", 3}, {"DESCRICAO", "SUPERMERCADO"}});
    insert("KORVA_FIN.TIPO_CLIENTE", {{"SEQUENCIAL_TIPO_CLIENTE", 4},
                                      {"DESCRICAO", "PADARIA"},
                                      {"ID_INTEGRACAO_RAVEX", "GR-4"}});
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 900},
                                 {"RAZAO_SOCIAL", "MERCADO SAO JOAO LTDA"},
                                 {"CGC", "22333444000155"},
                                 {"INSCRICAO_ESTADUAL", "131234567"},
                                 {"SEQUENCIAL_TIPO_CLIENTE", 3},
                                 {"ENDERECO", "RUA DA CONCEICAO"},
                                 {"NUMERO", "100"},
                                 {"BAIRRO", "CENTRO"},
                                 {"CIDADE", "CUIABA"},
                                 {"UF", "MT"},
                                 {"CEP", "78005-100"},
                                 {"LATITUDE", "-15.60"},
                                 {"LONGITUDE", "-56.09"},
                                 {"E_MAIL", "compras@saojoao.test"}});
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 901},
                                 {"RAZAO_SOCIAL", "PADARIA BOA LTDA"},
                                 {"SEQUENCIAL_TIPO_CLIENTE", 4},
                                 {"CIDADE", "VARZEA GRANDE"},
                                 {"UF", "MT"},
                                 {"ID_INTEGRACAO_RAVEX", "PR-901"}});
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 1},
                                 {"SEQUENCIAL_PRODUTO", 11},
                                 {"DESCRICAO", "ARROZ 5KG"},
                                 {"UNIDADE_MEDIDA_INDEA", "FD"},
                                 {"PESO_BRUTO", 5.25},
                                 {"PESO_LIQUIDO", 5}});
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 2},
                                 {"SEQUENCIAL_PRODUTO", 12},
                                 {"DESCRICAO", "FEIJAO 1KG"},
                                 {"UNIDADE_MEDIDA_INDEA", "PC"},
                                 {"PESO_BRUTO", 1},
                                 {"PESO_LIQUIDO", 1},
                                 {"ID_INTEGRACAO_RAVEX", "PD-2"}});
    const QList<QVariantList> pedidos{{101, 900, QVariant(), 2, "L"},
                                      {102, 901, QVariant(), 1, "L"},
                                      {103, 900, QVariant(), QVariant(), "L"},
                                      {104, 901, QVariant(), QVariant(), "L"},
                                      {105, 900, QVariant(), QVariant(), "C"}};
    for (const QVariantList& p : pedidos)
        insert("KORVA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", p[0]},
                                    {"CODIGO_EMPRESA", 1},
                                    {"CODIGO_CLIENTE", p[1]},
                                    {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 1), QTime(9, 15))},
                                    {"DATA_ENTREGA", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                                    {"VALOR", 1500.5},
                                    {"OBSERVACAO", "ENTREGAR CEDO"},
                                    {"FECHADO", 1},
                                    {"ORDEM_CARREGAMENTO", p[3]},
                                    {"SITUACAO", p[4]}});
    const QList<QVariantList> itens{
        {1001, 101, 1, 10, 12.5}, {1002, 101, 2, 4, 7.25}, {1003, 102, 2, 2, 7.25}};
    for (const QVariantList& i : itens)
        insert("KORVA_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", i[0]},
                                         {"SEQUENCIAL_PEDIDO", i[1]},
                                         {"CODIGO_PRODUTO", i[2]},
                                         {"QUANTIDADE", i[3]},
                                         {"VALOR_UNITARIO", i[4]}});
    insert("KORVA_FRO.PROPRIETARIO", {{"CODIGO_PROPRIETARIO", 1}, {"DESCRICAO", "FROTA PROPRIA"}});
    insert("KORVA_FRO.PROPRIETARIO", {{"CODIGO_PROPRIETARIO", 2},
                                      {"DESCRICAO", "TRANSPORTES RAPIDO"},
                                      {"CNPJ_CPF", "55666777000188"}});
    insert("KORVA_FRO.TIPO_FROTA", {{"CODIGO_TIPO_FROTA", 1},
                                    {"DESCRICAO", "TRUCK"},
                                    {"CAPACIDADE_KG", 14000},
                                    {"CAPACIDADE_M3", 45.5},
                                    {"ID_INTEGRACAO_RAVEX", "TV-1"}});
    insert("KORVA_FRO.TIPO_FROTA", {{"CODIGO_TIPO_FROTA", 2},
                                    {"DESCRICAO", "TOCO"},
                                    {"CAPACIDADE_KG", 8000},
                                    {"CAPACIDADE_M3", 30}});
    insert("KORVA_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 7},
                                     {"NUMERO_PLACA", "ABC 1D23"},
                                     {"NUMERO_FROTA", "F-07"},
                                     {"ATIVO_INATIVO", "A"},
                                     {"CODIGO_PROPRIETARIO", 1},
                                     {"CODIGO_TIPO_FROTA", 1},
                                     {"TIPO_RODADO", "01"},
                                     {"TARA", 6500.5}});
    insert("KORVA_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 8},
                                     {"NUMERO_PLACA", "XYZ9A87"},
                                     {"NUMERO_FROTA", "F-08"},
                                     {"ATIVO_INATIVO", "A"},
                                     {"CODIGO_PROPRIETARIO", 2},
                                     {"CODIGO_TIPO_FROTA", 2},
                                     {"TIPO_RODADO", "02"},
                                     {"TARA", 4200}});
    insert("KORVA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", 10},
                                  {"CODIGO_EMPRESA", 1},
                                  {"CODIGO_VEICULO", 7},
                                  {"PLACA_VEICULO", "ABC 1D23"},
                                  {"KM_FINAL", 120}});
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10 "
                "WHERE SEQUENCIAL_PEDIDO IN (101, 102)");
    const QList<QVariantList> notas{{1, 101, 5001, 250.75, 1012}, {2, 102, 5002, 14.5, 1013}};
    for (const QVariantList& n : notas) {
        insert("KORVA_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", n[0]},
                                        {"CODIGO_EMPRESA", 1},
                                        {"SEQUENCIAL_PEDIDO", n[1]},
                                        {"SEQUENCIAL_ROMANEIO", 10},
                                        {"NUMERO", n[2]},
                                        {"SERIE", "1"},
                                        {"SITUACAO", "A"},
                                        {"PESO_BRUTO", 55},
                                        {"PESO_LIQUIDO", 50},
                                        {"VALOR_TOTAL", n[3]},
                                        {"QUANTIDADE_VOLUMES", 14}});
        insert("KORVA_NFE.NOTA_FISCAL", {{"ID_NOTA_FISCAL", n[0]},
                                         {"SEQUENCIAL_NOTA_SAIDA", n[0]},
                                         {"CODIGO_EMPRESA", 1},
                                         {"NUMERO", n[2]},
                                         {"SERIE", "1"},
                                         {"SITUACAO", "A"},
                                         {"PESO_BRUTO", 55},
                                         {"PESO_LIQUIDO", 50},
                                         {"VALOR_TOTAL", n[3]},
                                         {"QUANTIDADE_VOLUMES", 14}});
        insert("KORVA_NFE.ITEM_NOTA", {{"ID_ITEM_NOTA", n[4]},
                                       {"ID_NOTA_FISCAL", n[0]},
                                       {"NUMERO_ITEM", 1},
                                       {"CODIGO_PRODUTO", n[0]},
                                       {"DESCRICAO", n[0] == 1 ? "ARROZ 5KG" : "FEIJAO 1KG"},
                                       {"UNIDADE", n[0] == 1 ? "KG" : "UN"},
                                       {"VALOR_UNITARIO", 12.5},
                                       {"QUANTIDADE", 10}});
    }
    insert("KORVA_FIS.CTE", {{"ID_CTE", 1},
                             {"CODIGO_EMPRESA", 1},
                             {"NUMERO_DOCUMENTO", 3001},
                             {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 2), QTime(14, 5, 9))},
                             {"SITUACAO", "A"},
                             {"VALOR_CARGA", 980.4}});
    insert("KORVA_FIS.CTE_VIAGEM",
           {{"ID_CTE_VIAGEM", 1}, {"ID_CTE", 1}, {"SEQUENCIAL_ROMANEIO", 10}});
    insert("KORVA_FIS.CTE_VIAGEM_PEDIDO", {{"ID_CTE_VIAGEM_PEDIDO", 1},
                                           {"ID_CTE_VIAGEM", 1},
                                           {"SEQUENCIAL_PEDIDO", 101},
                                           {"SEQUENCIAL_NOTA_SAIDA", 1}});
}

std::unique_ptr<monitoring::MonitoramentoViagens> RavexFixture::novo() {
    auto m = std::make_unique<monitoring::MonitoramentoViagens>();
    m->vCodigoEmpresa = 1;
    m->vSequencialRomaneio = 10;
    m->vForm = "Faturamento";
    m->cliente().setTempoLimite(1500);
    m->FormShow();
    return m;
}

void RavexFixture::viagemPronta() {
    db::execute("UPDATE KORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'PR-900' "
                "WHERE CODIGO_CLIENTE = 900");
}

std::string RavexFixture::rota(const std::string& id, const std::string& placa,
                               const std::string& itens) {
    return R"({"id":")" + id + R"(","veiculo":{"placa":")" + placa +
           R"(","modelo":"TRUCK"},"distanciaAjustadaemMetros":12500,"itens":[)" + itens + "]}";
}

QVariant RavexFixture::coluna(const QString& sql) {
    return db::scalar(sql);
}

int RavexFixture::contar(const QString& tabela) {
    return db::scalar("SELECT COUNT(*) FROM " + tabela).toInt();
}

QStringList RavexFixture::caminhos() {
    QStringList resultado;
    for (const peers::RecordedRequest& r : servico.requests())
        if (r.path != "/Authenticate")
            resultado << QString::fromStdString(r.method + " " + r.path);
    return resultado;
}

std::string RavexFixture::corpo(const std::string& caminho, int ocorrencia) {
    for (const peers::RecordedRequest& r : servico.requests())
        if (r.path == caminho && ocorrencia-- == 0)
            return r.body;
    return {};
}
