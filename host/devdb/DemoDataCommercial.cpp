/*
 * Fills the small lookup tables that clients and orders refer to, using fixed rows with
 * hand-assigned keys. insertCadastrosComerciais runs four helpers on the same context; each writes
 * its rows through insertRows, and three of them also keep the new keys in the context, so that
 * orders can draw valid references without a query. It therefore has to run before the orders are
 * generated.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

// Sales regions, client types, registration types, representatives and order categories.
namespace devdb::demo {

namespace {

void insertRegioes(DemoContext& context) {
    const QStringList nomes{"Região Norte", "Região Sul", "Região Centro", "Região Leste",
                            "Região Oeste"};
    std::vector<QVariantList> rows;
    for (int i = 0; i < nomes.size(); ++i) {
        rows.push_back({i + 1, nomes[i]});
        // The key kept here must equal the one in the row (1 to 5), because an order stores a pick
        // from this list as its region.
        context.regioes.push_back(i + 1);
    }
    insertRows(context.connection, "KORVA_FIN.REGIAO_VENDA", {"SEQUENCIAL_REGIAO_VENDA", "NOME"},
               rows);
}

void insertTipos(DemoContext& context) {
    insertRows(context.connection, "KORVA_FIN.TIPO_CLIENTE",
               {"SEQUENCIAL_TIPO_CLIENTE", "DESCRICAO", "ID_INTEGRACAO_RAVEX"},
               {{1, "Supermercado", QVariant()},
                {2, "Restaurante", QVariant()},
                {3, "Padaria", QVariant()},
                {4, "Atacadista", QVariant()}});
    insertRows(context.connection, "KORVA_FIN.TIPO_CADASTRO",
               {"ID_TIPO_CADASTRO", "CODIGO", "DESCRICAO"},
               {{1, "VAREJO", "Varejo"}, {2, "ATACADO", "Atacado"}, {3, "FOOD", "Food service"}});
}

void insertRepresentantes(DemoContext& context) {
    const QStringList nomes{"Ana Paula Souza", "Bruno Carvalho", "Carla Mendes",
                            "Diego Fernandes", "Elaine Rocha",   "Fábio Araújo"};
    std::vector<QVariantList> rows;
    for (int i = 0; i < nomes.size(); ++i) {
        // Codes run from 101 to 106; the trade name is the first word of the person's name.
        const qint64 codigo = 101 + i;
        rows.push_back({codigo, nomes[i] + " Representações Ltda", nomes[i].section(' ', 0, 0)});
        context.representantes.push_back(codigo);
    }
    insertRows(context.connection, "KORVA_FIN.REPRESENTANTE",
               {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTAZIA"}, rows);
}

// Categories 1 and 3 ask for the registration check with SEFAZ before the export.
void insertCategorias(DemoContext& context) {
    insertRows(context.connection, "KORVA_VEN.CATEGORIA_PEDIDO",
               {"SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO", "CONSULTA_SIT_CLIENTE_SEFAZ"},
               {{1, "Venda Normal", 1},
                {2, "Bonificação", 0},
                {3, "Venda Contribuinte", 1},
                {4, "Troca", QVariant()}});
    // These lists repeat by hand what the rows say, so a changed flag must be changed here too.
    // Category 4 has a null flag and counts as one without the check.
    context.categoriasComConsulta = {1, 3};
    context.categoriasSemConsulta = {2, 4};
}

} // namespace

void insertCadastrosComerciais(DemoContext& context) {
    insertRegioes(context);
    insertTipos(context);
    insertRepresentantes(context);
    insertCategorias(context);
}

} // namespace devdb::demo
