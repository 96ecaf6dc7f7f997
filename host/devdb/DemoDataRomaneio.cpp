#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

#include "db/Query.h"

// A load manifest of the main company (Pathfind) ready for trip monitoring: truck NJX-4321 with
// its driver, the first three sent orders on one Pathfind route, each with its point of
// interest and its invoice. `roteirizacao monitoramento --romaneio N envia` runs against the
// Pathfind simulator of korva-peers.
namespace devdb::demo {

namespace {

constexpr int kVeiculo = 3; // NJX-4321
constexpr int kMotorista = 501;
constexpr int kPedidosNoRomaneio = 3;

struct PedidoRomaneio {
    qint64 sequencial = 0;
    qint64 cliente = 0;
    double valor = 0;
};

std::vector<PedidoRomaneio> pedidosEnviados(db::Connection& c) {
    db::Query q("SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.VALOR FROM KORVA_VEN.PEDIDO P "
                "JOIN KORVA_VEN.PEDIDO_INTEGRACAO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                "WHERE P.CODIGO_EMPRESA = :e AND I.SITUACAO_INTEGRACAO = 'E' "
                "AND COALESCE(P.SITUACAO, ' ') NOT IN ('C', 'R') ORDER BY P.SEQUENCIAL_PEDIDO",
                c);
    q.bind("e", kEmpresaPrincipal).exec();
    std::vector<PedidoRomaneio> pedidos;
    while (q.next() && int(pedidos.size()) < kPedidosNoRomaneio)
        pedidos.push_back(
            {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDouble()});
    return pedidos;
}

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
        const qint64 id = qint64(i) + 1;
        const qint64 numero = 7000 + id;
        saidas.add({id, kEmpresaPrincipal, pedidos[i].sequencial, romaneio, pedidos[i].cliente,
                    numero, "1", emissao, "A", pedidos[i].valor, 1});
        notas.add({id, id, kEmpresaPrincipal, numero, "1", emissao, "A", pedidos[i].valor});
    }
    saidas.finish();
    notas.finish();
}

} // namespace

void insertRomaneioMonitoramento(DemoContext& context) {
    db::Connection& c = context.connection;
    const std::vector<PedidoRomaneio> pedidos = pedidosEnviados(c);
    if (pedidos.empty())
        return;
    const qint64 romaneio =
        db::scalar("SELECT " + c.dialect().nextValue("KORVA_VEN.SQ_ROMANEIO"), {}, c).toLongLong();
    insertRows(c, "KORVA_VEN.ROMANEIO",
               {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "CODIGO_VEICULO", "PLACA_VEICULO",
                "CODIGO_MOTORISTA", "STATUS_MONITORAMENTO"},
               {{romaneio, kEmpresaPrincipal, kVeiculo, "NJX-4321", kMotorista, 0}});
    for (std::size_t i = 0; i < pedidos.size(); ++i)
        atribuir(c, romaneio, pedidos[i], int(i) + 1);
    faturar(context, romaneio, pedidos);
}

} // namespace devdb::demo
