#include "mapa/FundoMapa.h"

#include "mapa/Projecao.h"
#include "net/HttpBatch.h"
#include "shell/Configuracao.h"
#include "shell/MotivoSistema.h"
#include "shell/Textos.h"
#include "text/TextUtils.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

namespace mapa {

namespace {

constexpr int kLadoMaximoImagem = 1024; // a tile of a high-density server is 512 pixels wide

QString nomeDoTile(int z, const QPoint& xy) {
    return QString("%1-%2-%3.tile").arg(z).arg(xy.x()).arg(xy.y());
}

// The image of a tile's bytes; null when they are not an image of a tile's size.
QImage decodificar(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid() || tamanho.width() > kLadoMaximoImagem ||
        tamanho.height() > kLadoMaximoImagem)
        return {};
    return leitor.read();
}

QImage lerDoCache(const QDir& cache, int z, const QPoint& xy) {
    QFile arquivo(cache.filePath(nomeDoTile(z, xy)));
    if (arquivo.size() > kMaximoBytesTile || !arquivo.open(QIODevice::ReadOnly))
        return {};
    return decodificar(arquivo.readAll());
}

// The cache is a saving, not a need: a tile that cannot be kept is asked again next time.
void gravarNoCache(const QDir& cache, int z, const QPoint& xy, const QByteArray& bytes) {
    if (!cache.mkpath("."))
        return;
    QSaveFile arquivo(cache.filePath(nomeDoTile(z, xy)));
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size())
        arquivo.commit();
}

// The tiles of the zoom that the frame covers, row by row.
QVector<QPoint> tilesSob(const Projecao& projecao, const QRectF& quadro) {
    const QRectF mundo = quadro.translated(projecao.origem());
    const int ultimo = (1 << projecao.zoom()) - 1;
    const auto indice = [ultimo](double pixel) {
        return std::clamp(int(std::floor(pixel / kLadoTile)), 0, ultimo);
    };
    QVector<QPoint> tiles;
    for (int y = indice(mundo.top()); y <= indice(mundo.bottom() - 0.5); ++y)
        for (int x = indice(mundo.left()); x <= indice(mundo.right() - 0.5); ++x)
            tiles.append({x, y});
    return tiles;
}

net::HttpRequest pedidoDoTile(const ServidorTiles& servidor, int z, const QPoint& xy) {
    net::HttpRequest pedido;
    pedido.url = QUrl(enderecoDoTile(servidor.modelo, z, xy.x(), xy.y()), QUrl::StrictMode);
    pedido.headers = {{"Accept", "image/png, image/*"}};
    pedido.timeoutMs = servidor.esperaMs;
    pedido.deadlineMs = servidor.prazoMs;
    pedido.maxBodyBytes = kMaximoBytesTile;
    return pedido;
}

QString nomeNoServidor(int z, const QPoint& xy) {
    return QString("%1/%2/%3").arg(z).arg(xy.x()).arg(xy.y());
}

// Asks the server for the missing tiles, several at once, and adds them to `tiles`; the
// reason of the first failure (the others are dropped with the batch), empty when all came.
QString buscarTiles(const ServidorTiles& servidor, int z, const QVector<QPoint>& faltando,
                    const QDir& cache, QVector<Tile>& tiles) {
    net::HttpBatch lote(kTilesSimultaneos);
    for (int i = 0; i < faltando.size(); ++i)
        lote.add(i, pedidoDoTile(servidor, z, faltando.at(i)));
    while (lote.pending())
        for (const auto& [i, resposta] : lote.wait()) {
            const QPoint xy = faltando.at(i);
            if (!resposta.ok())
                return shell::tr("o servidor de mapas não entregou o tile %1 (%2).")
                    .arg(nomeNoServidor(z, xy),
                         shell::motivoDoSistema(shell::UmaLinha(resposta.failure()).left(160)));
            const QImage imagem = decodificar(resposta.body);
            if (imagem.isNull())
                return shell::tr("o tile %1 do servidor de mapas não é uma imagem.")
                    .arg(nomeNoServidor(z, xy));
            gravarNoCache(cache, z, xy, resposta.body);
            tiles.append({xy, imagem});
        }
    return {};
}

FundoMapa semFundo(const QString& motivo) {
    FundoMapa fundo;
    fundo.aviso = shell::tr("Mapa sem fundo: %1").arg(motivo);
    return fundo;
}

} // namespace

ServidorTiles servidorConfigurado() {
    ServidorTiles servidor;
    servidor.modelo = shell::Configuracao::valorOuVazio("Mapa/Tiles").trimmed();
    servidor.atribuicao = shell::Configuracao::valorOuVazio("Mapa/Atribuicao");
    return servidor;
}

QString enderecoDoTile(const QString& modelo, int z, int x, int y) {
    return QString(modelo)
        .replace("{z}", QString::number(z))
        .replace("{x}", QString::number(x))
        .replace("{y}", QString::number(y));
}

QString motivoModeloInvalido(const QString& modelo) {
    for (const char* marca : {"{z}", "{x}", "{y}"})
        if (!modelo.contains(QLatin1String(marca)))
            return shell::tr("o endereço dos tiles em [Mapa] Tiles não tem %1.").arg(marca);
    const QString exemplo = enderecoDoTile(modelo, 0, 0, 0);
    const QUrl url(exemplo, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") ||
        url.host().isEmpty() || exemplo.contains('{') || exemplo.contains('}'))
        return shell::tr("o endereço dos tiles em [Mapa] Tiles não é um endereço http ou https "
                         "com {z}, {x} e {y}.");
    return {};
}

QString pastaDoCache(const QString& modelo) {
    const QByteArray hash =
        QCryptographicHash::hash(modelo.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath("tiles/" + QString::fromLatin1(hash));
}

bool FundoMapa::serve(const Projecao& projecao) const {
    return !tiles.isEmpty() && zoom == projecao.zoom() && origem == projecao.origem();
}

FundoMapa carregarFundo(const ServidorTiles& servidor, const Projecao& projecao,
                        const QRectF& quadro) {
    if (projecao.vazia())
        return {};
    if (servidor.modelo.isEmpty())
        return semFundo(shell::tr("[Mapa] Tiles não está nas configurações."));
    if (const QString motivo = motivoModeloInvalido(servidor.modelo); !motivo.isEmpty())
        return semFundo(motivo);
    const QVector<QPoint> sob = tilesSob(projecao, quadro);
    if (sob.size() > kMaximoTiles)
        return semFundo(shell::tr("a área do mapa pede %1 tiles, mais que %2.")
                            .arg(sob.size())
                            .arg(kMaximoTiles));
    FundoMapa fundo;
    fundo.zoom = projecao.zoom();
    fundo.origem = projecao.origem();
    fundo.atribuicao = shell::UmaLinha(servidor.atribuicao);
    const QDir cache(pastaDoCache(servidor.modelo));
    QVector<QPoint> faltando;
    for (const QPoint& xy : sob) {
        const QImage imagem = lerDoCache(cache, fundo.zoom, xy);
        if (imagem.isNull())
            faltando.append(xy);
        else
            fundo.tiles.append({xy, imagem});
    }
    if (!faltando.isEmpty())
        if (const QString motivo = buscarTiles(servidor, fundo.zoom, faltando, cache, fundo.tiles);
            !motivo.isEmpty())
            return semFundo(motivo);
    return fundo;
}

} // namespace mapa
