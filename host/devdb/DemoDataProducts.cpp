/*
 * Writes the product catalogue from the fixed table kProducts and keeps a short form of each
 * product in the context for the order generator. insertProdutos first adds families and groups,
 * then makes two rows per entry, a stock material and the product that points to it, through two
 * batches finished at the end. The context entry carries just what is needed to draw quantities,
 * weights and values of order items.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

// Product families and groups, and the products: sold by the unit ("UN", "CX", and pieces
// priced by the kilo) or by weight ("KG"), some classified "CCO", one inactive.
namespace devdb::demo {

namespace {

// Entries are filled by position. familia and grupo must match codes in insertFamiliasGrupos, and
// the group has to belong to that family.
struct ProductDef {
    qint64 codigo;
    const char* descricao;
    int familia;
    int grupo;
    const char* unidade;     // CODIGO_UNIDADE_MEDIDA
    const char* unidadePeso; // CODIGO_UNIDADE_PESO, "" for none
    const char* classificacao;
    double pesoLiquido; // per unit; per kilo for weighed products
    double pesoBruto;
    int caixa;
    double preco; // per unit, or per kilo
    bool porPeso;
    bool ativo;
};

// A row with unit "UN" and weight unit "KG", such as 5001, is sold by the piece but priced by the
// kilo: one piece of 3.2 kg at 38.90 costs 124.48.
const ProductDef kProducts[] = {
    {5001, "Queijo Muçarela Peça", 1, 10, "UN", "KG", "CCO", 3.2, 3.35, 6, 38.90, false, true},
    {5002, "Presunto Cozido Fatiado 200 g", 1, 10, "UN", "", "CCO", 0.2, 0.22, 24, 9.49, false,
     true},
    {5003, "Mortadela Defumada", 1, 10, "KG", "KG", "CCO", 1.0, 1.02, 1, 17.80, true, true},
    {5004, "Linguiça Toscana", 1, 11, "KG", "KG", "CCO", 1.0, 1.03, 1, 21.50, true, true},
    {5005, "Frango Inteiro Congelado", 1, 11, "KG", "KG", "CCO", 1.0, 1.05, 1, 11.90, true, true},
    {5006, "Costela Bovina Resfriada", 1, 11, "KG", "KG", "CCO", 1.0, 1.04, 1, 32.00, true, true},
    {5007, "Iogurte Natural 170 g", 1, 12, "UN", "", "CCO", 0.17, 0.19, 12, 3.29, false, true},
    {5101, "Refrigerante Cola 2 L", 2, 20, "UN", "", "", 2.0, 2.1, 6, 8.99, false, true},
    {5102, "Água Mineral sem Gás 500 ml", 2, 20, "CX", "", "", 6.0, 6.4, 12, 14.40, false, true},
    {5103, "Suco de Laranja Integral 1 L", 2, 21, "UN", "", "", 1.0, 1.08, 12, 12.50, false, true},
    {5104, "Cerveja Pilsen Lata 350 ml", 2, 22, "CX", "", "", 8.4, 8.9, 24, 59.90, false, true},
    {5105, "Energético 250 ml", 2, 21, "UN", "", "", 0.25, 0.28, 24, 7.99, false, false},
    {5201, "Detergente Neutro 500 ml", 3, 30, "UN", "", "", 0.5, 0.52, 24, 2.79, false, true},
    {5202, "Sabão em Pó 1 kg", 3, 30, "UN", "KG", "", 1.0, 1.05, 20, 15.90, false, true},
    {5203, "Água Sanitária 2 L", 3, 31, "UN", "", "", 2.0, 2.1, 6, 6.49, false, true},
    {5204, "Papel Higiênico Folha Dupla 12 rolos", 3, 31, "CX", "", "", 1.4, 1.6, 4, 22.90, false,
     true},
};

void insertFamiliasGrupos(DemoContext& context) {
    insertRows(context.connection, "KORVA_MAT.FAMILIA", {"CODIGO_FAMILIA", "NOME"},
               {{1, "Frios e Carnes"}, {2, "Bebidas"}, {3, "Limpeza"}});
    // Groups carry their family's code, so the families are written before them. Group 22 is
    // inactive but still has a product, 5104.
    insertRows(context.connection, "KORVA_MAT.GRUPO",
               {"CODIGO_GRUPO", "CODIGO_FAMILIA", "NOME", "ATIVO"},
               {{10, 1, "Frios", 1},
                {11, 1, "Carnes", 1},
                {12, 1, "Laticínios", 1},
                {20, 2, "Refrigerantes e Águas", 1},
                {21, 2, "Sucos", 1},
                {22, 2, "Cervejas", 0},
                {30, 3, "Lavanderia", 1},
                {31, 3, "Casa", 1}});
}

// An empty text is stored as null, so products without a weight unit or classification have no
// value in that column.
QVariant textOrNull(const char* text) {
    return *text ? QVariant(QString::fromUtf8(text)) : QVariant();
}

} // namespace

void insertProdutos(DemoContext& context) {
    insertFamiliasGrupos(context);
    RowBatch materiais(context.connection, "KORVA_MAT.MATERIAL",
                       {"CODIGO_MATERIAL", "DESCRICAO", "CODIGO_FAMILIA", "CODIGO_GRUPO"});
    RowBatch produtos(context.connection, "KORVA_VEN.PRODUTO",
                      {"CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", "DESCRICAO", "SEQUENCIAL_LINHA",
                       "CODIGO_MATERIAL", "SITUACAO", "QUANTIDADE_CAIXA", "PESO_BRUTO",
                       "PESO_LIQUIDO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_PESO",
                       "UNIDADE_MEDIDA_INDEA", "TIPO_CLASSIFICACAO", "PRECO_VENDA"});
    for (const ProductDef& p : kProducts) {
        const QString descricao = QString::fromUtf8(p.descricao);
        const QString unidade = QString::fromUtf8(p.unidade);
        // Offset from the product code, so 5001 has material 95001; both rows below must use the
        // same number.
        const qint64 material = 90000 + p.codigo; // the product's stock material
        materiais.add({material, descricao, p.familia, p.grupo});
        // SITUACAO is 0 for an active product and 1 for an inactive one, the reverse of the flag.
        // The second key is the code less 4000, so 5001 gets 1001, and the group doubles as
        // SEQUENCIAL_LINHA.
        produtos.add({p.codigo, p.codigo - 4000, descricao, p.grupo, material, p.ativo ? 0 : 1,
                      p.caixa, p.pesoBruto, p.pesoLiquido, unidade, textOrNull(p.unidadePeso),
                      unidade, textOrNull(p.classificacao), p.preco});
        // Also true for weighed products, where itemValue does not look at it. For 5202 it changes
        // nothing, because the piece weighs exactly 1 kg.
        const bool porKg = QString::fromUtf8(p.unidadePeso) == "KG" || unidade == "KG";
        // The inactive product 5105 is kept too, so generated orders may contain it.
        context.products.push_back({p.codigo, p.porPeso, p.pesoLiquido, p.preco, porKg});
    }
    // Materials are finished first because the product rows refer to them.
    materiais.finish();
    produtos.finish();
}

} // namespace devdb::demo
