/*
 * Builds one manifest for the main company and one for company 5, each on its own, so a company
 * without suitable orders is skipped without stopping the other. Both follow the same path: read
 * up to three orders, draw a manifest number, insert the manifest, point the orders at it, then
 * write an invoice pair per order. The order list read at the start is handed down to the later
 * steps, so its sequence decides loading positions and invoice ids alike. Vehicles, staff and
 * carrier are fixed codes that must agree with the rows of DemoDataVehicles.cpp.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

#include "db/Query.h"

// Load manifests ready for trip monitoring. The main company's (Pathfind): truck NJX-4321 with
// its driver, the first three sent orders on one Pathfind route, each with its point of
// interest and its invoice. The Trafegus company's: truck RAF2B34 with its driver, an
// assistant and a carrier, its first three orders with their invoices (from São Paulo, so an
// order of another state crosses a border) and a transport document for the first one.
// `roteirizacao monitoramento --romaneio N envia` runs against the simulators of korva-peers.
namespace devdb::demo {

namespace {

// The code and the plate go into the manifest separately, the plate as a literal, so a change to
// this vehicle in kVehicles has to be repeated here and in insertRomaneioPathfind.
constexpr int kVeiculo = 3; // NJX-4321
constexpr int kMotorista = 501;
constexpr int kPedidosNoRomaneio = 3;

// The Trafegus company's manifest.
constexpr int kEmpresaTrafegus = 5;
constexpr int kVeiculoTrafegus = 5; // RAF2B34
// Driver and assistant are both FUNCIONARIO codes, while the carrier below is a TRANSPORTADORA
// key.
constexpr int kMotoristaTrafegus = 502;
constexpr int kAjudanteTrafegus = 503;
constexpr int kTransportadoraTrafegus = 1;
// Keeps these invoices apart from the main company's, which start at 1 in the same tables.
constexpr qint64 kPrimeiraNotaTrafegus = 101;

// Filled by position in pedidosDaEmpresa, so the fields must stay in the sequence of its SELECT
// columns.
struct PedidoRomaneio {
    qint64 sequencial = 0;
    qint64 cliente = 0;
    double valor = 0;
    QString uf; // the client's state
};

// The company's first orders that are neither cancelled nor rejected; only the sent ones when
// asked.
std::vector<PedidoRomaneio> pedidosDaEmpresa(db::Connection& c, int empresa, bool enviados) {
    // The flag swaps one condition for another: sent orders need an integration row with status
    // 'E', the others a client whose state is not 'EX'. COALESCE lets null states and null order
    // statuses through, as a comparison with null would drop them. SEQUENCIAL_ROMANEIO is not
    // looked at, so an order already on a manifest qualifies too.
    db::Query q(QString("SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.VALOR, C.UF "
                        "FROM KORVA_VEN.PEDIDO P "
                        "JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE ") +
                    (enviados ? "JOIN KORVA_VEN.PEDIDO_INTEGRACAO I "
                                "ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                                "AND I.SITUACAO_INTEGRACAO = 'E' "
                              : "") +
                    "WHERE P.CODIGO_EMPRESA = :e " +
                    (enviados ? "" : "AND COALESCE(C.UF, ' ') <> 'EX' ") +
                    "AND COALESCE(P.SITUACAO, ' ') NOT IN ('C', 'R') ORDER BY P.SEQUENCIAL_PEDIDO",
                c);
    q.bind("e", empresa).exec();
    std::vector<PedidoRomaneio> pedidos;
    // Stops at three orders; a company with fewer gives a shorter list, and the callers handle an
    // empty one.
    while (q.next() && int(pedidos.size()) < kPedidosNoRomaneio)
        pedidos.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDouble(),
                           q.value(3).toString()});
    return pedidos;
}

std::vector<PedidoRomaneio> pedidosEnviados(db::Connection& c) {
    return pedidosDaEmpresa(c, kEmpresaPrincipal, true);
}

// The route id is built from the manifest number, so all orders of one manifest share it, while
// the point of interest comes from the client: two orders of the same client get the same one.
void atribuir(db::Connection& c, qint64 romaneio, const PedidoRomaneio& p, int ordem) {
    db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, ORDEM_CARREGAMENTO = :o, "
                "ROTA_MONITORAMENTO_ID = :rota, ROTA_MONITORAMENTO_POI = :poi "
                "WHERE SEQUENCIAL_PEDIDO = :p",
                {{"r", romaneio},
                 {"o", ordem},
                 {"rota", QString("PF-ROTA-%1").arg(romaneio)},
                 {"poi", QString("POI-%1").arg(p.cliente)},
                 {"p", p.sequencial}},
                c);
}

void faturar(DemoContext& context, qint64 romaneio, const std::vector<PedidoRomaneio>& pedidos) {
    RowBatch saidas(context.connection, "KORVA_MAT.NOTA_SAIDA",
                    {"SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO",
                     "SEQUENCIAL_ROMANEIO", "CODIGO_CLIENTE", "NUMERO", "SERIE", "DATA_EMISSAO",
                     "SITUACAO", "VALOR_TOTAL", "QUANTIDADE_VOLUMES"});
    RowBatch notas(context.connection, "KORVA_NFE.NOTA_FISCAL",
                   {"ID_NOTA_FISCAL", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA", "NUMERO", "SERIE",
                    "DATA_EMISSAO", "SITUACAO", "VALOR_TOTAL"});
    const QDateTime emissao = context.today.startOfDay();
    for (std::size_t i = 0; i < pedidos.size(); ++i) {
        // One id keys both rows of an invoice, and the number follows from it: the first order
        // gets id 1 and number 7001.
        const qint64 id = qint64(i) + 1;
        const qint64 numero = 7000 + id;
        saidas.add({id, kEmpresaPrincipal, pedidos[i].sequencial, romaneio, pedidos[i].cliente,
                    numero, "1", emissao, "A", pedidos[i].valor, 1});
        notas.add({id, id, kEmpresaPrincipal, numero, "1", emissao, "A", pedidos[i].valor});
    }
    // The outgoing invoices are finished first because the NOTA_FISCAL rows carry their ids.
    saidas.finish();
    notas.finish();
}

// The Trafegus manifest's invoices leave São Paulo; the first one has an active transport
// document.
void faturarTrafegus(DemoContext& context, qint64 romaneio,
                     const std::vector<PedidoRomaneio>& pedidos) {
    // Unlike the main company's batch, this one also fills UF_ORIGEM and UF_DESTINO, the latter
    // from the client's state read with the order.
    RowBatch saidas(context.connection, "KORVA_MAT.NOTA_SAIDA",
                    {"SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO",
                     "SEQUENCIAL_ROMANEIO", "CODIGO_CLIENTE", "NUMERO", "SERIE", "DATA_EMISSAO",
                     "SITUACAO", "UF_ORIGEM", "UF_DESTINO", "VALOR_TOTAL", "QUANTIDADE_VOLUMES"});
    RowBatch notas(context.connection, "KORVA_NFE.NOTA_FISCAL",
                   {"ID_NOTA_FISCAL", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA", "NUMERO", "SERIE",
                    "DATA_EMISSAO", "SITUACAO", "VALOR_TOTAL"});
    const QDateTime emissao = context.today.startOfDay();
    for (std::size_t i = 0; i < pedidos.size(); ++i) {
        // Three orders give ids 101 to 103 and numbers 9101 to 9103.
        const qint64 id = kPrimeiraNotaTrafegus + qint64(i);
        const qint64 numero = 9000 + id;
        saidas.add({id, kEmpresaTrafegus, pedidos[i].sequencial, romaneio, pedidos[i].cliente,
                    numero, "1", emissao, "A", "SP", pedidos[i].uf, pedidos[i].valor, 1});
        notas.add({id, id, kEmpresaTrafegus, numero, "1", emissao, "A", pedidos[i].valor});
    }
    saidas.finish();
    notas.finish();
    db::Connection& c = context.connection;
    // Reads pedidos[0], so the list must not be empty; insertRomaneioTrafegus returns early in
    // that case. The cargo value is that of the first order alone.
    insertRows(c, "KORVA_FIS.CTE",
               {"ID_CTE", "CODIGO_EMPRESA", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO", "SITUACAO",
                "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_CARGA"},
               {{1, kEmpresaTrafegus, 4501, "1", emissao, "A", 180.4, pedidos[0].valor}});
    insertRows(c, "KORVA_FIS.CTE_VIAGEM", {"ID_CTE_VIAGEM", "ID_CTE", "SEQUENCIAL_ROMANEIO"},
               {{1, 1, romaneio}});
    // Ties the document to the first order and its invoice. The loop above gave pedidos[0] the id
    // kPrimeiraNotaTrafegus, so the two values have to stay in step.
    insertRows(
        c, "KORVA_FIS.CTE_VIAGEM_PEDIDO",
        {"ID_CTE_VIAGEM_PEDIDO", "ID_CTE_VIAGEM", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_NOTA_SAIDA"},
        {{1, 1, pedidos[0].sequencial, kPrimeiraNotaTrafegus}});
}

void insertRomaneioTrafegus(DemoContext& context) {
    db::Connection& c = context.connection;
    const std::vector<PedidoRomaneio> pedidos = pedidosDaEmpresa(c, kEmpresaTrafegus, false);
    if (pedidos.empty())
        return;
    const qint64 romaneio =
        db::scalar("SELECT " + c.dialect().nextValue("KORVA_VEN.SQ_ROMANEIO"), {}, c).toLongLong();
    insertRows(c, "KORVA_VEN.ROMANEIO",
               {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "CODIGO_VEICULO", "PLACA_VEICULO",
                "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "SEQUENCIAL_TRANSPORTADORA",
                "POLYLINE_ROTEIRIZADOR", "STATUS_MONITORAMENTO"},
               {{romaneio, kEmpresaTrafegus, kVeiculoTrafegus, "RAF2B34", kMotoristaTrafegus,
                 kAjudanteTrafegus, kTransportadoraTrafegus, "nrlcCnkdiH`@o@", 0}});
    // Loads in reverse: three orders get positions 3, 2 and 1. The Pathfind manifest counts
    // upwards instead.
    for (std::size_t i = 0; i < pedidos.size(); ++i)
        db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, "
                    "ORDEM_CARREGAMENTO = :o WHERE SEQUENCIAL_PEDIDO = :p",
                    {{"r", romaneio}, {"o", int(pedidos.size() - i)}, {"p", pedidos[i].sequencial}},
                    c);
    faturarTrafegus(context, romaneio, pedidos);
}

void insertRomaneioPathfind(DemoContext& context) {
    db::Connection& c = context.connection;
    // Only orders already marked as sent qualify, so this has to run after the integration rows
    // exist; otherwise the list is empty and no manifest is made.
    const std::vector<PedidoRomaneio> pedidos = pedidosEnviados(c);
    if (pedidos.empty())
        return;
    const qint64 romaneio =
        db::scalar("SELECT " + c.dialect().nextValue("KORVA_VEN.SQ_ROMANEIO"), {}, c).toLongLong();
    insertRows(c, "KORVA_VEN.ROMANEIO",
               {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "CODIGO_VEICULO", "PLACA_VEICULO",
                "CODIGO_MOTORISTA", "STATUS_MONITORAMENTO"},
               {{romaneio, kEmpresaPrincipal, kVeiculo, "NJX-4321", kMotorista, 0}});
    // Positions are 1-based, so the first order is loaded as 1.
    for (std::size_t i = 0; i < pedidos.size(); ++i)
        atribuir(c, romaneio, pedidos[i], int(i) + 1);
    faturar(context, romaneio, pedidos);
}

} // namespace

// Pathfind draws from the manifest sequence first, then Trafegus.
void insertRomaneioMonitoramento(DemoContext& context) {
    insertRomaneioPathfind(context);
    insertRomaneioTrafegus(context);
}

} // namespace devdb::demo
