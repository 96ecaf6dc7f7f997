#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

#include "db/Query.h"

#include <QDateTime>
#include <cmath>
#include <optional>
#include <utility>

// Routes already imported, for the "Roteirizados" tab, `roteirizacao roteirizados` and the
// route map: for the Pathfind and the Roadnet company, a returned-route record of two manifests
// (the Pathfind one with the planner's drawing of its first route, the Roadnet one with straight
// legs) with its stored answer file. The Pathfind company also has a record whose manifest was
// already expedited, so the undo refuses it. They take the companies' last open orders, leaving
// the first ones to the answer files of DemoRetornos and the monitoring manifests.
namespace devdb::demo {

namespace {

struct PedidoRota {
    qint64 sequencial = 0;
    qint64 cliente = 0;
    std::optional<std::pair<double, double>> local; // latitude, longitude
};

struct RotaDemo {
    int veiculo;
    QString placa;
    int pedidos;
    bool expedido = false;
    bool desenho = false; // store the planner's drawing through the stops
};

struct RetornoDemo {
    int empresa;
    int diasAtras;
    QString nomeArquivo;
    std::vector<RotaDemo> rotas;
};

const std::vector<RetornoDemo> kRetornos{
    {1, 2, "ROTAS_PATHFIND.txt", {{1, "QBA-1234", 3, false, true}, {2, "QBA 5678", 2}}},
    {1, 1, "ROTAS_PATHFIND_2.txt", {{4, "NJX 8765", 2, true}}},
    {5, 1, "ROTAS_ROADNET.txt", {{5, "RAF2B34", 3}, {7, "OBC 2468", 2}}},
};

std::optional<double> numero(const QVariant& valor) {
    bool ok = false;
    const double d = valor.toString().toDouble(&ok);
    return ok ? std::optional(d) : std::nullopt;
}

// The company's last open orders (no manifest, not cancelled nor rejected, client in Brazil),
// oldest first, with the coordinates of their delivery place, else their client's.
std::vector<PedidoRota> ultimosPedidos(db::Connection& c, int empresa, int quantos) {
    db::Query q("SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, "
                "COALESCE(LE.LATITUDE, C.LATITUDE), COALESCE(LE.LONGITUDE, C.LONGITUDE) "
                "FROM KORVA_VEN.PEDIDO P "
                "JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
                "LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE "
                "ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA "
                "WHERE P.CODIGO_EMPRESA = :e AND P.SEQUENCIAL_ROMANEIO IS NULL "
                "AND COALESCE(P.SITUACAO, ' ') NOT IN ('C', 'R') "
                "AND COALESCE(C.UF, ' ') <> 'EX' ORDER BY P.SEQUENCIAL_PEDIDO DESC",
                c);
    q.bind("e", empresa).exec();
    std::vector<PedidoRota> pedidos;
    while (q.next() && int(pedidos.size()) < quantos) {
        PedidoRota p{q.value(0).toLongLong(), q.value(1).toLongLong(), std::nullopt};
        const auto lat = numero(q.value(2));
        const auto lon = numero(q.value(3));
        if (lat && lon)
            p.local = std::make_pair(*lat, *lon);
        pedidos.insert(pedidos.begin(), p);
    }
    return pedidos;
}

// The planner's encoded polyline (five decimal places) through the points.
QString codificar(const std::vector<std::pair<double, double>>& pontos) {
    QString texto;
    qint64 anteriorLat = 0, anteriorLon = 0;
    const auto valor = [&texto](qint64 v) {
        quint64 z = v < 0 ? ~(quint64(v) << 1) : quint64(v) << 1;
        while (z >= 0x20) {
            texto += QLatin1Char(char((0x20 | (z & 0x1f)) + 63));
            z >>= 5;
        }
        texto += QLatin1Char(char(z + 63));
    };
    for (const auto& [lat, lon] : pontos) {
        const qint64 la = std::llround(lat * 1e5), lo = std::llround(lon * 1e5);
        valor(la - anteriorLat);
        valor(lo - anteriorLon);
        anteriorLat = la;
        anteriorLon = lo;
    }
    return texto;
}

// The drawing through the stops, with a bend between two stops as a road would make.
QString desenhoPelasParadas(const std::vector<PedidoRota>& pedidos) {
    std::vector<std::pair<double, double>> pontos;
    for (const PedidoRota& p : pedidos) {
        if (!p.local)
            continue;
        if (!pontos.empty())
            pontos.push_back({pontos.back().first, p.local->second});
        pontos.push_back(*p.local);
    }
    return codificar(pontos);
}

qint64 proximo(db::Connection& c, const QString& sequencia) {
    return db::scalar("SELECT " + c.dialect().nextValue(sequencia), {}, c).toLongLong();
}

QString linhaDoArquivo(const RetornoDemo& r, const RotaDemo& rota, int ordem, const PedidoRota& p) {
    if (r.empresa == 5)
        return QString("%1;87,5;%2;%3;%4;1")
            .arg(rota.placa)
            .arg(ordem)
            .arg("2024-03-15")
            .arg(p.sequencial);
    return QString("%1%2%3%4")
        .arg(rota.placa.leftJustified(8))
        .arg(ordem, 3)
        .arg(p.cliente, 15)
        .arg(p.sequencial, 15);
}

void inserirRetorno(DemoContext& context, const RetornoDemo& r) {
    db::Connection& c = context.connection;
    int total = 0;
    for (const RotaDemo& rota : r.rotas)
        total += rota.pedidos;
    std::vector<PedidoRota> pedidos = ultimosPedidos(c, r.empresa, total);
    if (int(pedidos.size()) < total)
        return;
    const qint64 id = proximo(c, "KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR");
    const QDateTime importacao(context.today.addDays(-r.diasAtras), QTime(16, 45));
    QStringList linhas;
    auto pedido = pedidos.begin();
    for (const RotaDemo& rota : r.rotas) {
        const std::vector<PedidoRota> daRota(pedido, pedido + rota.pedidos);
        pedido += rota.pedidos;
        const qint64 romaneio = proximo(c, "KORVA_VEN.SQ_ROMANEIO");
        insertRows(c, "KORVA_VEN.ROMANEIO",
                   {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA_SAIDA", "HORA_SAIDA",
                    "CODIGO_VEICULO", "PLACA_VEICULO", "EXPEDIDO", "POLYLINE_ROTEIRIZADOR",
                    "ID_RETORNO_ROTEIRIZADOR"},
                   {{romaneio, r.empresa, importacao.addDays(1), "07:30", rota.veiculo, rota.placa,
                     rota.expedido ? 1 : 0,
                     rota.desenho ? QVariant(desenhoPelasParadas(daRota)) : QVariant(), id}});
        if (r.empresa != 5)
            linhas << QString("HEADER %1 %2").arg(rota.placa).arg(daRota.size());
        for (std::size_t i = 0; i < daRota.size(); ++i) {
            const int ordem = int(i) + 1;
            db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, "
                        "ORDEM_CARREGAMENTO = :o WHERE SEQUENCIAL_PEDIDO = :p",
                        {{"r", romaneio}, {"o", ordem}, {"p", daRota[i].sequencial}}, c);
            insertRows(c, "KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
                       {"ID_RETORNO_ROTEIRIZADOR_PEDIDO", "ID_RETORNO_ROTEIRIZADOR",
                        "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "PLACA", "ORDEM_CARREGAMENTO"},
                       {{proximo(c, "KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"), id, r.empresa,
                         daRota[i].sequencial, rota.placa, ordem}});
            linhas << linhaDoArquivo(r, rota, ordem, daRota[i]);
        }
    }
    insertRows(c, "KORVA_VEN.RETORNO_ROTEIRIZADOR",
               {"ID_RETORNO_ROTEIRIZADOR", "CODIGO_EMPRESA", "DATA_IMPORTACAO", "NOME_ARQUIVO",
                "SITUACAO", "ARQUIVO"},
               {{id, r.empresa, importacao, r.nomeArquivo, "F",
                 (linhas.join("\r\n") + "\r\n").toLatin1()}});
}

} // namespace

void insertRoteirizados(DemoContext& context) {
    for (const RetornoDemo& r : kRetornos)
        inserirRetorno(context, r);
}

} // namespace devdb::demo
