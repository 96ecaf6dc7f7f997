#include "console/MapaRota.h"

#include "db/Query.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace console {

namespace {

// One zig-zag value of the drawing from position i; none when the text ends inside it.
std::optional<qint64> valorPolyline(const QString& desenho, qsizetype& i) {
    qint64 resultado = 0;
    int deslocamento = 0;
    // Twelve chunks of five bits at most, so the shift stays inside a qint64; a longer value ends
    // as none.
    while (i < desenho.size() && deslocamento < 60) {
        const int parte = desenho.at(i++).unicode() - 63;
        if (parte < 0 || parte > 63)
            return std::nullopt;
        resultado |= qint64(parte & 0x1f) << deslocamento;
        deslocamento += 5;
        // The sixth bit says that more chunks follow. In the finished number the lowest bit is the
        // sign: "A" is 65 - 63 = 2 and gives 1, "@" is 1 and gives -1.
        if (parte < 0x20)
            return (resultado & 1) ? ~(resultado >> 1) : (resultado >> 1);
    }
    return std::nullopt;
}

// Both halves must be valid, so a latitude is never paired with a missing longitude.
std::optional<mapa::PontoGeografico> local(const QString& latitude, const QString& longitude) {
    const auto lat = coordenada(latitude, 90);
    const auto lon = coordenada(longitude, 180);
    if (!lat || !lon)
        return std::nullopt;
    return mapa::PontoGeografico{*lat, *lon};
}

const char* const kSqlMapas =
    "SELECT P.SEQUENCIAL_ROMANEIO, COALESCE(E.NUMERO_PLACA, RO.PLACA_VEICULO), "
    "RO.POLYLINE_ROTEIRIZADOR, "
    "P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL, LE.LATITUDE, LE.LONGITUDE, "
    "C.LATITUDE, C.LONGITUDE, C.NOME_FANTAZIA, "
    "CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE LE.ENDERECO END, "
    "CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE LE.NUMERO END, "
    "CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END, "
    "CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END, "
    "CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE LE.UF END "
    "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
    "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
    "JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
    "LEFT JOIN KORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO "
    "LEFT JOIN KORVA_FIN.CLIENTE C "
    "ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) "
    "LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE "
    "ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA "
    "WHERE R.ID_RETORNO_ROTEIRIZADOR = :ID "
    "ORDER BY P.SEQUENCIAL_ROMANEIO, CASE WHEN P.ORDEM_CARREGAMENTO IS NULL THEN 1 ELSE 0 END, "
    "P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO";

} // namespace

namespace {

// Gives each point of the drawing to `ponto`, in order; false when the text is no drawing (a
// value cut short, a character out of the alphabet, a point off the globe).
template <typename F> bool percorrerPolyline(const QString& texto, F&& ponto) {
    // Each pair is a step from the previous point. The sums stay whole numbers in units of 0.00001
    // degree, so rounding does not build up along the line.
    qint64 latitude = 0;
    qint64 longitude = 0;
    qsizetype i = 0;
    while (i < texto.size()) {
        const auto dLat = valorPolyline(texto, i);
        const auto dLon = dLat ? valorPolyline(texto, i) : std::nullopt;
        if (!dLon)
            return false;
        latitude += *dLat;
        longitude += *dLon;
        if (std::abs(latitude) > 9000000 || std::abs(longitude) > 18000000)
            return false;
        ponto(mapa::PontoGeografico{latitude / 1e5, longitude / 1e5});
    }
    return true;
}

} // namespace

// Counted first, then kept at an even step: a drawing of millions of points costs the memory of
// `maximoPontos`.
QVector<mapa::PontoGeografico> decodificarPolyline(const QString& desenho, qsizetype maximoPontos) {
    const QString texto = desenho.trimmed();
    qsizetype total = 0;
    // This pass also checks the whole text, which is why the second pass can ignore the result.
    if (!percorrerPolyline(texto, [&](const mapa::PontoGeografico&) { ++total; }))
        return {};
    // Division rounded up; `maximoPontos` must be above zero. With 50001 points and a limit of
    // 20000 the step is 3: 16667 points fall on it, and the last one, index 50000, is added.
    const qsizetype passo = std::max<qsizetype>(1, (total + maximoPontos - 1) / maximoPontos);
    QVector<mapa::PontoGeografico> pontos;
    pontos.reserve(std::min(total, maximoPontos + 1));
    qsizetype indice = 0;
    percorrerPolyline(texto, [&](const mapa::PontoGeografico& ponto) {
        if (indice % passo == 0 || indice == total - 1)
            pontos.append(ponto);
        ++indice;
    });
    return pontos;
}

QString enderecoEmUmaLinha(const QString& rua, const QString& numero, const QString& bairro,
                           const QString& cidade, const QString& uf) {
    QStringList partes;
    QString logradouro = rua.trimmed();
    if (!numero.trimmed().isEmpty())
        logradouro += (logradouro.isEmpty() ? "" : ", ") + numero.trimmed();
    QString lugar = cidade.trimmed();
    if (!uf.trimmed().isEmpty())
        lugar += (lugar.isEmpty() ? "" : "/") + uf.trimmed();
    for (const QString& parte : {logradouro, bairro.trimmed(), lugar})
        if (!parte.isEmpty())
            partes << parte;
    return partes.join(" - ");
}

std::optional<double> coordenada(const QString& texto, double limite) {
    bool ok = false;
    const double valor = QString(texto).trimmed().replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(valor) || std::abs(valor) > limite)
        return std::nullopt;
    return valor;
}

QVector<mapa::MapaRomaneio> lerMapasRetorno(qint64 idRetorno) {
    db::Query q(kSqlMapas);
    q.bind("ID", idRetorno).exec();
    QVector<mapa::MapaRomaneio> mapas;
    while (q.next()) {
        const qint64 romaneio = q.value(0).toLongLong();
        if (mapas.isEmpty() || mapas.back().romaneio != romaneio)
            mapas.append(
                {romaneio, q.value(1).toString(), {}, decodificarPolyline(q.value(2).toString())});
        mapa::ParadaMapa parada{q.value(3).toInt(),
                                q.value(4).toLongLong(),
                                q.value(5).toString(),
                                local(q.value(6).toString(), q.value(7).toString()),
                                q.value(10).toString().trimmed(),
                                enderecoEmUmaLinha(q.value(11).toString(), q.value(12).toString(),
                                                   q.value(13).toString(), q.value(14).toString(),
                                                   q.value(15).toString())};
        if (parada.nomeCurto.isEmpty())
            parada.nomeCurto = parada.cliente;
        if (!parada.local)
            parada.local = local(q.value(8).toString(), q.value(9).toString());
        mapas.back().paradas.append(parada);
    }
    return mapas;
}

} // namespace console
