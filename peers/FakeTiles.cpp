#include "peers/FakeTiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace peers {

namespace {

constexpr int kLado = 256;
constexpr int kZoomBase = 17; // the grid is laid in the world pixels of this zoom
constexpr int kMaximoZoom = 19;

// One kind of road: its spacing in world pixels of kZoomBase, colours, width and the fewest
// pixels between two roads at which it is drawn.
struct Via {
    double espaco;
    QColor borda;
    QColor cor;
    double largura;
    double menorEspaco;
};

const Via kVias[] = {
    {128, QColor(205, 200, 190), QColor(255, 255, 255), 2.5, 10},
    {1024, QColor(215, 170, 90), QColor(252, 224, 150), 4.5, 10},
    {8192, QColor(200, 120, 60), QColor(245, 170, 100), 6, 8},
};

unsigned mistura(long long a, long long b) {
    unsigned long long h = static_cast<unsigned long long>(a) * 0x9E3779B97F4A7C15ULL ^
                           static_cast<unsigned long long>(b) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    return static_cast<unsigned>(h * 0xBF58476D1CE4E5B9ULL >> 32);
}

// Scale: tile pixels per world pixel of kZoomBase; origin: the tile's corner in those pixels.
struct Janela {
    double escala;
    double x0;
    double y0;
};

void desenharParques(QPainter& p, const Janela& j) {
    const double bloco = 1024;
    if (bloco * j.escala < 4)
        return;
    const auto primeiro = [&](double inicio) { return std::floor(inicio / bloco); };
    const double fimX = j.x0 + kLado / j.escala, fimY = j.y0 + kLado / j.escala;
    for (double by = primeiro(j.y0); by * bloco < fimY; ++by)
        for (double bx = primeiro(j.x0); bx * bloco < fimX; ++bx) {
            const unsigned h = mistura(static_cast<long long>(bx), static_cast<long long>(by));
            if (h % 7 != 0 && h % 23 != 1)
                continue;
            const QRectF area((bx * bloco - j.x0) * j.escala, (by * bloco - j.y0) * j.escala,
                              bloco * j.escala, bloco * j.escala);
            p.fillRect(area.adjusted(2, 2, -2, -2),
                       h % 7 == 0 ? QColor(200, 226, 178) : QColor(170, 205, 235));
        }
}

void desenharVia(QPainter& p, const Janela& j, const Via& via) {
    if (via.espaco * j.escala < via.menorEspaco)
        return;
    const double fimX = j.x0 + kLado / j.escala, fimY = j.y0 + kLado / j.escala;
    for (int passo = 0; passo < 2; ++passo) {
        p.setPen(QPen(passo == 0 ? via.borda : via.cor, via.largura + (passo == 0 ? 1.5 : 0)));
        for (double k = std::floor(j.x0 / via.espaco); k * via.espaco <= fimX; ++k) {
            const double x = (k * via.espaco - j.x0) * j.escala;
            p.drawLine(QPointF(x, 0), QPointF(x, kLado));
        }
        for (double k = std::floor(j.y0 / via.espaco); k * via.espaco <= fimY; ++k) {
            const double y = (k * via.espaco - j.y0) * j.escala;
            p.drawLine(QPointF(0, y), QPointF(kLado, y));
        }
    }
}

} // namespace

std::string FakeTiles::tile(int z, int x, int y) {
    if (z < 0 || z > kMaximoZoom || x < 0 || y < 0 || x >= (1 << z) || y >= (1 << z))
        return {};
    QImage imagem(kLado, kLado, QImage::Format_RGB32);
    imagem.fill(QColor(240, 236, 226));
    {
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        const double escala = std::ldexp(1.0, z - kZoomBase);
        const Janela janela{escala, x * kLado / escala, y * kLado / escala};
        desenharVia(p, janela, kVias[0]);
        desenharParques(p, janela); // over the streets of their blocks
        desenharVia(p, janela, kVias[1]);
        desenharVia(p, janela, kVias[2]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes.toStdString();
}

FakeTiles::FakeTiles(int port) : FakeHttpPeer(port) {
    setRule([](const RecordedRequest& request) {
        int z = -1, x = -1, y = -1;
        char resto[8] = {};
        ScriptedAnswer resposta{404, "no such tile"};
        if (request.method == "GET" &&
            std::sscanf(request.path.c_str(), "/tiles/%d/%d/%d.pn%1s", &z, &x, &y, resto) == 4 &&
            std::string(resto) == "g" &&
            request.path == "/tiles/" + std::to_string(z) + "/" + std::to_string(x) + "/" +
                                std::to_string(y) + ".png") {
            std::string png = tile(z, x, y);
            if (!png.empty())
                resposta = {200, std::move(png), {}, "image/png"};
        }
        return resposta;
    });
}

} // namespace peers
