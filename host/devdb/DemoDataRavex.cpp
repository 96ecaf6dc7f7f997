/*
 * Gives company 4 one invoiced manifest in the database and one planned route in a JSON file, both
 * for the same vehicle. The vehicle is looked up first, and without one neither is made. The
 * manifest step takes the company's first open orders and sets their manifest number, which
 * removes them from the open-order query. The route step runs that same query again, so it must
 * come second to get the orders that follow.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

#include "db/Query.h"

#include <QDir>
#include <QFile>

// The Ravex 2.0 company of the demo (layout 4, monitoring "X"), whose account points at the
// simulator of korva-peers on port 18085: a manifest with two invoiced orders ready for
// `monitoramento --romaneio N envia`; and the routes the simulator plans for its next open
// orders (retornos/ravex.json below the demo folder, read by korva-peers through
// KORVA_PEERS_RAVEX_ROTAS) for `importar --ravex`.
namespace devdb::demo {

namespace {

constexpr int kEmpresaRavex = 4;
constexpr int kPedidosNaViagem = 2;
constexpr int kPedidosNaRota = 3;
// Invoice ids count up from here: two orders give 201 and 202, apart from the ids 1 to 3 and 101
// to 103 used in DemoDataRomaneio.cpp.
constexpr qint64 kPrimeiraNotaRavex = 201;

// The company's open orders without a manifest, first ones first.
QList<qint64> pedidosAbertos(db::Connection& c, int quantos) {
    // COALESCE keeps the orders whose SITUACAO is null, since NULL NOT IN (...) is not true in SQL
    // and would drop them. The limit is applied while fetching, so a company with fewer open
    // orders gives a shorter or empty list.
    db::Query q("SELECT P.SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO P "
                "WHERE P.CODIGO_EMPRESA = :e AND P.SEQUENCIAL_ROMANEIO IS NULL "
                "AND COALESCE(P.SITUACAO, ' ') NOT IN ('C', 'R') ORDER BY P.SEQUENCIAL_PEDIDO",
                c);
    q.bind("e", kEmpresaRavex).exec();
    QList<qint64> pedidos;
    while (q.next() && pedidos.size() < quantos)
        pedidos << q.value(0).toLongLong();
    return pedidos;
}

// The invoice of each order of the manifest, with one item of the order's first product.
void faturar(DemoContext& context, qint64 romaneio, const QList<qint64>& pedidos) {
    db::Connection& c = context.connection;
    const QDateTime emissao = context.today.startOfDay();
    for (int i = 0; i < pedidos.size(); ++i) {
        const qint64 id = kPrimeiraNotaRavex + i;
        // Client and value come from the order row itself through INSERT ... SELECT. The number is
        // 9500 plus the id, so invoice 201 is number 9701.
        db::execute(
            "INSERT INTO KORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
            "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, NUMERO, SERIE, "
            "DATA_EMISSAO, SITUACAO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, "
            "QUANTIDADE_VOLUMES) SELECT :id, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, :r, "
            "CODIGO_CLIENTE, :n, '1', :d, 'A', 120, 110, VALOR, 3 "
            "FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :p",
            {{"id", id}, {"r", romaneio}, {"n", 9500 + id}, {"d", emissao}, {"p", pedidos[i]}}, c);
        // Copies the NOTA_SAIDA row inserted just above, so the two statements cannot be swapped.
        // Both rows share the id.
        db::execute("INSERT INTO KORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA, "
                    "CODIGO_EMPRESA, NUMERO, SERIE, DATA_EMISSAO, SITUACAO, PESO_BRUTO, "
                    "PESO_LIQUIDO, VALOR_TOTAL, QUANTIDADE_VOLUMES) SELECT SEQUENCIAL_NOTA_SAIDA, "
                    "SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO, SERIE, DATA_EMISSAO, 'A', "
                    "PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, QUANTIDADE_VOLUMES "
                    "FROM KORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :id",
                    {{"id", id}}, c);
        // With one item per invoice, the item can reuse the invoice's id as its own. An order
        // without items makes MIN null, which matches no row, and its invoice then stays without
        // an item.
        db::execute("INSERT INTO KORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, "
                    "CODIGO_PRODUTO, DESCRICAO, UNIDADE, VALOR_UNITARIO, QUANTIDADE) "
                    "SELECT :id, :id, 1, I.CODIGO_PRODUTO, PR.DESCRICAO, 'UN', I.VALOR_UNITARIO, "
                    "I.QUANTIDADE FROM KORVA_VEN.ITEM_PEDIDO I "
                    "JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO "
                    "WHERE I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) "
                    "FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :p)",
                    {{"id", id}, {"p", pedidos[i]}}, c);
    }
}

void insertRomaneioRavex(DemoContext& context, const QString& placa, qint64 veiculo) {
    db::Connection& c = context.connection;
    const QList<qint64> pedidos = pedidosAbertos(c, kPedidosNaViagem);
    // Leaves before a manifest number is drawn, so no empty manifest appears; insertDemoRavex
    // still goes on to write the route file.
    if (pedidos.isEmpty())
        return;
    const qint64 romaneio =
        db::scalar("SELECT " + c.dialect().nextValue("KORVA_VEN.SQ_ROMANEIO"), {}, c).toLongLong();
    insertRows(
        c, "KORVA_VEN.ROMANEIO",
        {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "CODIGO_VEICULO", "PLACA_VEICULO", "KM_FINAL"},
        {{romaneio, kEmpresaRavex, veiculo, placa, 84}});
    // The loading order runs against the order numbers: of two orders, the first gets 2 and the
    // second 1.
    for (int i = 0; i < pedidos.size(); ++i)
        db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, "
                    "ORDEM_CARREGAMENTO = :o WHERE SEQUENCIAL_PEDIDO = :p",
                    {{"r", romaneio}, {"o", int(pedidos.size() - i)}, {"p", pedidos[i]}}, c);
    faturar(context, romaneio, pedidos);
}

// One route of the vehicle (its plate written with a hyphen, as Ravex writes it) for the next
// open orders.
void writeRoutes(DemoContext& context, const QString& placa) {
    QStringList itens;
    int ordem = 0;
    // Positions count up from 1 in order-number sequence. If no open orders are left, the route is
    // still written, with an empty itens list.
    for (const qint64 pedido : pedidosAbertos(context.connection, kPedidosNaRota))
        itens << QString(R"({"pedido":{"numero":%1},"ordemCarregamento":%2})")
                     .arg(pedido)
                     .arg(++ordem);
    // replace() changes the string it is called on, hence the copy: "QBA 5678" becomes "QBA-5678"
    // here while placa keeps its blank.
    const QString hifen = QString(placa).replace(' ', '-');
    const QString rotas = QString(R"([{"id":"RAVEX-ROTA-1","veiculo":{"placa":"%1"},)"
                                  R"("distanciaAjustadaemMetros":84250,"itens":[%2]}])")
                              .arg(hifen, itens.join(','));
    const QString& pasta = context.retornos;
    QDir().mkpath(pasta);
    QFile arquivo(pasta + "/ravex.json");
    // WriteOnly truncates, so a new run replaces the earlier routes. If the file cannot be opened,
    // the manifest stays and no routes are written.
    if (arquivo.open(QIODevice::WriteOnly))
        arquivo.write(rotas.toUtf8());
}

} // namespace

void insertDemoRavex(DemoContext& context) {
    db::Connection& c = context.connection;
    // Takes the lowest active code whose plate holds a blank, so the hyphenated plate in the route
    // file differs from the stored one. Among the rows of kVehicles that is vehicle 2, "QBA 5678".
    db::Query veiculo("SELECT CODIGO_EQUIPAMENTO, NUMERO_PLACA FROM KORVA_FRO.EQUIPAMENTO "
                      "WHERE ATIVO_INATIVO = 'A' AND NUMERO_PLACA LIKE '% %' "
                      "ORDER BY CODIGO_EQUIPAMENTO",
                      c);
    veiculo.exec();
    if (!veiculo.next())
        return;
    const qint64 codigo = veiculo.value(0).toLongLong();
    const QString placa = veiculo.value(1).toString();
    insertRomaneioRavex(context, placa, codigo);
    writeRoutes(context, placa);
}

} // namespace devdb::demo
