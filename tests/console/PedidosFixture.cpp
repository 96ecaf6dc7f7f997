/*
 * Fills a small database with the rows the console tests share and gives them helpers to add more.
 * SetUp inserts the reference rows first, then company 1 and client 10, which pedido() refers to
 * by default. The helpers cliente(), pedido() and item() lay the caller's columns over their
 * defaults through inserir(), while empresa() and integracao() insert a fixed set of columns.
 * lista() is the reading side and returns what a list shows.
 */
#include "PedidosFixture.h"

#include "db/Dataset.h"

void PedidosFixture::SetUp() {
    DatabaseTest::SetUp();
    // A skip raised in the base SetUp ends only that function, so without this check the inserts
    // below would still run.
    if (IsSkipped())
        return;
    insert("KORVA_MAT.ESTADO", {{"UF", "SP"}, {"NOME", "SAO PAULO"}});
    insert("KORVA_MAT.ESTADO", {{"UF", "MG"}, {"NOME", "MINAS GERAIS"}});
    insert("KORVA_FIN.REPRESENTANTE",
           {{"CODIGO_REPRESENTANTE", 1}, {"RAZAO_SOCIAL", "REP LTDA"}, {"NOME_FANTAZIA", "ZECA"}});
    insert("KORVA_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                                          {"DESCRICAO", "VENDA"},
                                          {"CONSULTA_SIT_CLIENTE_SEFAZ", 1}});
    // item() uses this product by default, so expected weights in the tests rest on its 2.5: a
    // quantity of 2 weighs 5.
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 1},
                                 {"DESCRICAO", "CAIXA"},
                                 {"PESO_LIQUIDO", 2.5},
                                 {"CODIGO_UNIDADE_MEDIDA", "CX"}});
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 2},
                                 {"DESCRICAO", "QUEIJO"},
                                 {"PESO_LIQUIDO", 1.2},
                                 {"CODIGO_UNIDADE_MEDIDA", "PC"},
                                 {"CODIGO_UNIDADE_PESO", "KG"}});
    insert("KORVA_VEN.PRODUTO", {{"CODIGO_PRODUTO", 3},
                                 {"DESCRICAO", "CARNE"},
                                 {"PESO_LIQUIDO", 10},
                                 {"CODIGO_UNIDADE_MEDIDA", "KG"}});
    // Entity 500 ties the telephone to client 10, which is given the same ID_ENTIDADE below.
    insert("KORVA_VEN.ENTIDADE", {{"ID_ENTIDADE", 500}, {"NOME", "CLIENTE"}});
    insert("KORVA_VEN.TELEFONE_ENTIDADE", {{"ID_TELEFONE_ENTIDADE", 1},
                                           {"ID_ENTIDADE", 500},
                                           {"DDD", "19"},
                                           {"NUMERO", "3232-1000"},
                                           {"PRINCIPAL", 1}});
    empresa(1, "ACME", 3);
    cliente(10, {{"ID_ENTIDADE", 500}});
}

// The caller's value wins wherever a key is in both maps, and keys without a default are added. A
// null QVariant counts as a value, which is how a test clears a default such as the order
// category.
void PedidosFixture::inserir(const QString& tabela, QVariantMap padrao,
                             const QVariantMap& valores) {
    for (auto it = valores.begin(); it != valores.end(); ++it)
        padrao[it.key()] = it.value();
    insert(tabela, padrao);
}

void PedidosFixture::empresa(int codigo, const QString& nome, const QVariant& layout,
                             const QVariant& filtro) {
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", codigo}, {"RAZAO_SOCIAL", nome}});
    // The L here must agree with the SITUACAO that pedido() writes by default, or default orders
    // would no longer be listed as pending.
    insert("KORVA_VEN.PARAMETROS", {{"CODIGO_EMPRESA", codigo},
                                    {"LAYOUT_EXPORTACAO_DADOS", layout},
                                    {"ROTEIRIZAR_PEDIDOS", "L"},
                                    {"ROTEIRIZAR_PEDIDOS_FILTRO", filtro}});
}

void PedidosFixture::cliente(qint64 codigo, const QVariantMap& valores) {
    inserir("KORVA_FIN.CLIENTE",
            {{"CODIGO_CLIENTE", codigo},
             {"RAZAO_SOCIAL", QString("CLIENTE %1").arg(codigo)},
             {"NOME_FANTAZIA", "FANTASIA DO CLIENTE LTDA"},
             {"UF", "SP"}},
            valores);
}

void PedidosFixture::pedido(qint64 sequencial, const QVariantMap& valores) {
    inserir("KORVA_VEN.PEDIDO",
            {{"SEQUENCIAL_PEDIDO", sequencial},
             {"CODIGO_EMPRESA", 1},
             {"CODIGO_CLIENTE", 10},
             {"CODIGO_REPRESENTANTE", 1},
             {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
             {"DATA_EMISSAO", momento(10)},
             {"DATA_ENTREGA", momento(10)},
             {"DATA_FATURAMENTO", momento(10)},
             {"FECHADO", 1},
             {"SITUACAO", "L"}},
            valores);
}

// The counter gives each item its own key, so an order can have several items, and it advances
// even when the caller overrides the key.
void PedidosFixture::item(qint64 pedido, const QVariantMap& valores) {
    inserir("KORVA_VEN.ITEM_PEDIDO",
            {{"SEQUENCIAL_ITEM_PEDIDO", proximoItem_++},
             {"SEQUENCIAL_PEDIDO", pedido},
             {"CODIGO_PRODUTO", 1},
             {"TIPO_UNIDADE_MEDIDA", "U"},
             {"QUANTIDADE", 1},
             {"VALOR_UNITARIO", 1}},
            valores);
}

// The order number doubles as the row's own ID, so a second call for the same order would repeat
// that ID.
void PedidosFixture::integracao(qint64 pedido, const QString& situacao, const QString& arquivo) {
    insert("KORVA_VEN.PEDIDO_INTEGRACAO", {{"ID_PEDIDO_INTEGRACAO", pedido},
                                           {"SEQUENCIAL_PEDIDO", pedido},
                                           {"SITUACAO_PEDIDO", "F"},
                                           {"SITUACAO_INTEGRACAO", situacao},
                                           {"NOME_ARQUIVO", arquivo}});
}

// Numbers come back in the sequence the list gives them, unsorted, so comparing the result also
// checks the list's ordering.
QStringList PedidosFixture::lista(console::ListaPedidos tipo, const QDate& de, const QDate& ate,
                                  int empresa) {
    db::Dataset pedidos;
    console::abrirListaPedidos(pedidos, tipo, empresa, de, ate);
    QStringList numeros;
    for (int row = 0; row < pedidos.recordCount(); ++row)
        numeros << pedidos.value(row, "SEQUENCIAL_PEDIDO").toString();
    return numeros;
}
