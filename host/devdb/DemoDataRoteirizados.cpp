#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

#include "db/Query.h"

#include <QDateTime>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

// Routes already imported, for the "Roteirizados" tab, `roteirizacao roteirizados`, the route
// map and the driver's sheet: for the Pathfind and the Roadnet company, a returned-route record
// of two manifests with its stored answer file. The Pathfind company also has a record whose
// manifest was already expedited, so the undo refuses it. They take the companies' last open
// orders, leaving the first ones to the answer files of DemoRetornos and the monitoring
// manifests. Each route delivers within greater Cuiabá: every order is sent to a delivery place
// of its client at one of the addresses below, and every manifest has the planner's drawing of
// its route, a driver and a carrier.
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
};

// A delivery address of greater Cuiabá, with its coordinates.
struct EnderecoRota {
    const char* rua;
    const char* numero;
    const char* bairro;
    qint64 cidade; // KORVA_FIN.CIDADE: 1 Cuiabá, 2 Várzea Grande
    const char* cep;
    double latitude;
    double longitude;
};

// In the order the routes below take them, a few kilometres apart within each route.
// clang-format off
const EnderecoRota kEnderecos[] = {
    {"Rua Barão de Melgaço", "2150", "Centro Sul", 1, "78020-800", -15.6010, -56.0985},
    {"Avenida Getúlio Vargas", "980", "Goiabeiras", 1, "78045-720", -15.5920, -56.1045},
    {"Rua Comandante Costa", "455", "Centro Norte", 1, "78005-400", -15.5965, -56.0930},
    {"Avenida Fernando Corrêa da Costa", "3100", "Coxipó", 1, "78060-900", -15.6180, -56.0680},
    {"Rua Treze de Junho", "1720", "Porto", 1, "78025-000", -15.6075, -56.1080},
    {"Avenida Miguel Sutil", "8000", "Duque de Caxias", 1, "78043-305", -15.5860, -56.0880},
    {"Avenida Historiador Rubens de Mendonça", "3500", "Centro Político Administrativo", 1, "78049-000", -15.5650, -56.0750},
    {"Avenida Couto Magalhães", "2200", "Centro", 2, "78110-400", -15.6470, -56.1320},
    {"Avenida da FEB", "1900", "Ponte Nova", 2, "78115-000", -15.6390, -56.1170},
    {"Avenida Júlio Domingos de Campos", "600", "Centro Norte", 2, "78110-300", -15.6420, -56.1400},
    {"Avenida Isaac Póvoas", "1200", "Bosque da Saúde", 1, "78050-000", -15.5820, -56.0800},
    {"Rua Pedro Celestino", "300", "Centro Norte", 1, "78005-010", -15.5985, -56.0960},
};
// clang-format on

struct RetornoDemo {
    int empresa;
    int diasAtras;
    QString nomeArquivo;
    std::vector<RotaDemo> rotas;
};

const std::vector<RetornoDemo> kRetornos{
    {1, 2, "ROTAS_PATHFIND.txt", {{1, "QBA-1234", 3}, {2, "QBA 5678", 2}}},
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

// Sends each order to a new delivery place of its client at the next address of kEnderecos.
void entregarNaCapital(db::Connection& c, std::vector<PedidoRota>& pedidos, int& proximoEndereco) {
    qint64 local =
        db::scalar("SELECT COALESCE(MAX(SEQUENCIAL_LOCAL_ENTREGA), 0) FROM KORVA_FIN.LOCAL_ENTREGA",
                   {}, c)
            .toLongLong();
    for (PedidoRota& p : pedidos) {
        const EnderecoRota& e = kEnderecos[proximoEndereco++ % std::size(kEnderecos)];
        const bool cuiaba = e.cidade == 1;
        insertRows(
            c, "KORVA_FIN.LOCAL_ENTREGA",
            {"SEQUENCIAL_LOCAL_ENTREGA", "CODIGO_CLIENTE", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE",
             "CODIGO_CIDADE", "UF", "CEP", "LATITUDE", "LONGITUDE"},
            {{++local, p.cliente, QString::fromUtf8(e.rua), e.numero, QString::fromUtf8(e.bairro),
              cuiaba ? "Cuiabá" : "Várzea Grande", e.cidade, "MT", e.cep,
              QString::number(e.latitude, 'f', 6), QString::number(e.longitude, 'f', 6)}});
        db::execute("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = :l "
                    "WHERE SEQUENCIAL_PEDIDO = :p",
                    {{"l", local}, {"p", p.sequencial}}, c);
        p.local = std::make_pair(e.latitude, e.longitude);
    }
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

void inserirRetorno(DemoContext& context, const RetornoDemo& r, int& proximoEndereco) {
    db::Connection& c = context.connection;
    int total = 0;
    for (const RotaDemo& rota : r.rotas)
        total += rota.pedidos;
    std::vector<PedidoRota> pedidos = ultimosPedidos(c, r.empresa, total);
    if (int(pedidos.size()) < total)
        return;
    entregarNaCapital(c, pedidos, proximoEndereco);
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
                    "ID_RETORNO_ROTEIRIZADOR", "CODIGO_MOTORISTA", "SEQUENCIAL_TRANSPORTADORA"},
                   {{romaneio, r.empresa, importacao.addDays(1), "07:30", rota.veiculo, rota.placa,
                     rota.expedido ? 1 : 0, desenhoPelasParadas(daRota), id, 501 + romaneio % 2,
                     1 + romaneio % 2}});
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
    int proximoEndereco = 0;
    for (const RetornoDemo& r : kRetornos)
        inserirRetorno(context, r, proximoEndereco);
}

} // namespace devdb::demo
