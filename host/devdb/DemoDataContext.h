#pragma once

#include "db/Connection.h"
#include "devdb/DemoDataRandom.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The demo data is written table family by table family; each family reads what the earlier
// ones created from this context (the clients an order may name, the products an item may
// carry) instead of querying the tables back.
namespace devdb::demo {

struct DemoCompany {
    int codigo = 0;
    int layout = 0;           // LAYOUT_EXPORTACAO_DADOS
    QString monitoramento;    // LAYOUT_INTEGRACAO: "P", "T", "X" or empty
    QString filtro;           // ROTEIRIZAR_PEDIDOS_FILTRO: "F", "E" or "T"
    QString situacaoPendente; // ROTEIRIZAR_PEDIDOS
    QString diretorio;        // CAMINHO_GRAVACAO_ARQUIVO_EXP
};

struct DemoClient {
    qint64 codigo = 0;
    bool juridica = false;       // TIPO_PESSOA "J"
    bool bloqueadoSefaz = false; // CNPJ ending in 0: refused by the demo e-document manager
    bool exterior = false;       // UF "EX"
    std::vector<qint64> locaisEntrega;
};

struct DemoProduct {
    qint64 codigo = 0;
    bool porPeso = false; // weighed items (TIPO_UNIDADE_MEDIDA other than "U")
    double pesoLiquido = 0;
    double preco = 0;        // per unit, or per kilo when priced by the kilo
    bool precoPorKg = false; // weight unit "KG": a unit item costs weight x price
};

struct DemoContext {
    DemoContext(db::Connection& connection, QDate today, QString folder)
        : connection(connection), today(today), folder(std::move(folder)) {}

    db::Connection& connection;
    DemoRandom random;
    QDate today;
    QString folder;   // root of the demo's files (export directories)
    QString retornos; // the planners' answers to try

    std::vector<DemoCompany> companies;
    std::vector<DemoClient> clients;
    std::vector<DemoProduct> products;
    std::vector<qint64> representantes;
    std::vector<qint64> categoriasComConsulta; // CONSULTA_SIT_CLIENTE_SEFAZ = 1
    std::vector<qint64> categoriasSemConsulta;
    std::vector<qint64> regioes;

    qint64 nextPedido = 1;
    qint64 nextItemPedido = 1;
};

// Integration-API accounts (KORVA_MAT.INTEGRACAO_API) of the three monitoring services.
constexpr int kApiRavex = 1;
constexpr int kApiTrafegus = 2;
constexpr int kApiPathfind = 3;

// The toll expense type (KORVA_FRO.TIPO_DESPESA) of the companies that import routes.
constexpr int kTipoDespesaPedagio = 1;

// Order counts of the companies other than the main one.
constexpr int kPedidosOutrasEmpresas = 36;
// Code of the main demo company (Pathfind, issue-date filter), which gets DemoOptions::pedidos.
constexpr int kEmpresaPrincipal = 1;

// The table families, in the order insertDemoData writes them.
void insertLocalidades(DemoContext& context); // states and cities
void insertEmpresas(DemoContext& context);
void insertCadastrosComerciais(DemoContext& context);  // regions, types, categories, sellers
void insertClientes(DemoContext& context, int minimo); // at least minimo clients
void insertProdutos(DemoContext& context);
void insertVeiculos(DemoContext& context);
void insertContasIntegracao(DemoContext& context);
void insertPedidos(DemoContext& context, const DemoCompany& company, int count);
// Manifests of the main company (Pathfind) and of the Trafegus company ready for trip
// monitoring (after the orders).
void insertRomaneioMonitoramento(DemoContext& context);
// Returned routes of the Pathfind and Roadnet companies, with their stored answer files (after
// the monitoring manifests).
void insertRoteirizados(DemoContext& context);
// The Ravex 2.0 company: a manifest ready for "Envia" and the routes
// the simulator plans (after the manifests).
void insertDemoRavex(DemoContext& context);

} // namespace devdb::demo
