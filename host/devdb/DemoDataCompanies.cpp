/*
 * Turns the fixed table kCompanies into rows of three tables and into the DemoCompany entries that
 * later steps read. insertEmpresas first fills context.companies, then writes the registrations
 * straight from kCompanies, and last the sales and e-document parameters from the context entries.
 * That order matters: with an empty context list the two parameter tables would get no rows.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"
#include "devdb/DemoDataDocuments.h"

#include <QDir>

// The demo companies: one per route-planner layout, the monitoring services spread over them,
// each with its sales parameters and e-document manager settings.
namespace devdb::demo {

namespace {

// Entries are filled by position, so a new field must go in at the same place in each row of
// kCompanies.
struct CompanyDef {
    int codigo;
    const char* razaoSocial;
    const char* cidade;
    const char* uf;
    int layout;
    const char* monitoramento;
    const char* filtro;
    const char* situacaoPendente;
};

const CompanyDef kCompanies[] = {
    {1, "Korva Alimentos Ltda", "Cuiabá", "MT", 3, "P", "E", "L"},
    {2, "Korva Distribuidora Norte Ltda", "Porto Velho", "RO", 1, "", "F", "L"},
    {3, "Korva Logística Sul S.A.", "Curitiba", "PR", 2, "", "T", "A"},
    {4, "Korva Atacado Centro-Oeste Ltda", "Goiânia", "GO", 4, "X", "E", "L"},
    {5, "Korva Bebidas Sudeste Ltda", "Campinas", "SP", 5, "T", "F", "L"},
};

// An empty text becomes a database null. The pointer is read at once, so a missing value has to be
// written as "" and not as a null pointer.
QVariant textOrNull(const char* text) {
    return *text ? QVariant(QString::fromUtf8(text)) : QVariant();
}

void insertEmpresaRows(DemoContext& context) {
    std::vector<QVariantList> rows;
    // The company code is added above the last four digits of the CNPJ base: company 1 gives
    // 475120010001, which is root 47512001 with branch 0001. Each company thus has its own root.
    // The trade name keeps the first three words, which drops "Ltda" or "S.A." from the four-word
    // names.
    for (const CompanyDef& c : kCompanies)
        rows.push_back({c.codigo, QString::fromUtf8(c.razaoSocial),
                        QString::fromUtf8(c.razaoSocial).section(' ', 0, 2),
                        formatCnpj(cnpj(475120000001LL + c.codigo * 10000LL)),
                        QString::number(130000000 + c.codigo * 1111), "Avenida Brasil",
                        QString::number(1000 + c.codigo), "Centro", QString::fromUtf8(c.cidade),
                        QString::fromUtf8(c.uf), QString("7800%1-000").arg(c.codigo)});
    insertRows(context.connection, "KORVA_FIS.EMPRESA",
               {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "CGC", "INSCRICAO_ESTADUAL",
                "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "CEP"},
               rows);
}

// The account columns of the company's monitoring service; the others stay empty.
QVariantList monitoringColumns(const DemoCompany& company) {
    // The six values follow the order of the last six columns in insertParametrosVenda. With an
    // empty letter all six are null.
    const QString letter = company.monitoramento;
    return {letter == "P" ? QVariant(kApiPathfind) : QVariant(),
            letter == "T" ? QVariant(kApiTrafegus) : QVariant(),
            letter == "T" ? QVariant(QString("PGR-DEMO")) : QVariant(),
            letter == "X" ? QVariant(kApiRavex) : QVariant(),
            letter == "X" ? QVariant("UNIDADE-4001") : QVariant(),
            letter == "X" ? QVariant("EMBARCADOR-9001") : QVariant()};
}

void insertParametrosVenda(DemoContext& context) {
    std::vector<QVariantList> rows;
    for (const DemoCompany& company : context.companies) {
        // True for companies 1 and 5; the others get null in both the toll expense type and the
        // trip category.
        const bool importaRotas = company.layout == 3 || company.layout == 5;
        const bool visilog = company.layout == 2;
        QVariantList row{company.codigo,
                         company.layout,
                         company.diretorio,
                         company.situacaoPendente,
                         company.filtro,
                         importaRotas ? QVariant(kTipoDespesaPedagio) : QVariant(),
                         importaRotas ? QVariant(1) : QVariant(),
                         visilog ? QVariant("korva.demo") : QVariant(),
                         visilog ? QVariant("demo-visilog") : QVariant(),
                         company.monitoramento.isEmpty() ? 0 : 1,
                         company.monitoramento.isEmpty() ? QVariant() : company.monitoramento};
        // The row holds 11 values up to here and the 6 monitoring ones complete the 17 columns
        // named below. A column added to the first group must go before this point.
        row += monitoringColumns(company);
        rows.push_back(row);
    }
    insertRows(context.connection, "KORVA_VEN.PARAMETROS",
               {"CODIGO_EMPRESA", "LAYOUT_EXPORTACAO_DADOS", "CAMINHO_GRAVACAO_ARQUIVO_EXP",
                "ROTEIRIZAR_PEDIDOS", "ROTEIRIZAR_PEDIDOS_FILTRO", "ID_TIPO_DESPESA_PEDAGIO",
                "ID_CATEGORIA_VIAGEM", "USUARIO_WS_VISILOG", "SENHA_WS_VISILOG",
                "UTILIZA_MONITORAMENTO_VIAGEM", "LAYOUT_INTEGRACAO", "ID_API_CARGA_PATHFIND",
                "ID_API_CARGA_TRAFEGUS", "CODIGO_PGR_PADRAO", "ID_API_RAVEX", "ID_EMPRESA_RAVEX",
                "ID_EMBARCADOR_RAVEX"},
               rows);
}

// The demo e-document manager listens on 127.0.0.1:18080; the password is a demo value that
// exists only in the demo database.
void insertParametrosNfe(DemoContext& context) {
    // The rows share host, port, group and user; just the company code and the password made from
    // it differ.
    std::vector<QVariantList> rows;
    for (const DemoCompany& company : context.companies)
        rows.push_back({company.codigo, "127.0.0.1", 18080, "KORVA-DEMO", "korva.demo",
                        QString("demo-%1").arg(company.codigo)});
    insertRows(
        context.connection, "KORVA_NFE.PARAMETROS",
        {"CODIGO_EMPRESA", "EDOC_HOST", "EDOC_PORTA", "EDOC_GRUPO", "EDOC_USUARIO", "EDOC_SENHA"},
        rows);
}

} // namespace

void insertEmpresas(DemoContext& context) {
    for (const CompanyDef& c : kCompanies) {
        // The code is padded to two digits, so company 1 exports to "empresa-01" under the demo
        // folder.
        const QString folder = QString("%1/exportacao/empresa-%2")
                                   .arg(context.folder)
                                   .arg(c.codigo, 2, 10, QChar('0'));
        // Values follow the field order of DemoCompany. A company without monitoring ends up with
        // an empty string here, which insertParametrosVenda tests with isEmpty to write 0 and
        // null.
        context.companies.push_back({c.codigo, c.layout, textOrNull(c.monitoramento).toString(),
                                     QString::fromUtf8(c.filtro),
                                     QString::fromUtf8(c.situacaoPendente),
                                     QDir::toNativeSeparators(folder)});
    }
    insertEmpresaRows(context);
    insertParametrosVenda(context);
    insertParametrosNfe(context);
}

} // namespace devdb::demo
