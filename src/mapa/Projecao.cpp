#include "mapa/Projecao.h"

#include "shell/Textos.h"

#include <QLocale>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mapa {

namespace {

constexpr double kRaioTerra = 6378137; // the sphere of Web Mercator, in metres
constexpr double kLatitudeLimite = 85.05112878;

QVector<mapa::PontoGeografico> pontosDoMapa(const mapa::MapaRomaneio& mapa) {
    QVector<mapa::PontoGeografico> pontos = mapa.trajeto;
    for (const mapa::ParadaMapa& parada : mapa.paradas)
        if (parada.local)
            pontos.append(*parada.local);
    return pontos;
}

} // namespace

QPointF pixelDoMundo(const mapa::PontoGeografico& local, int zoom) {
    const double mundo = kLadoTile * std::ldexp(1.0, zoom);
    const double latitude =
        std::clamp(local.latitude, -kLatitudeLimite, kLatitudeLimite) * std::numbers::pi / 180;
    const double x = (local.longitude + 180) / 360 * mundo;
    const double y =
        (1 - std::log(std::tan(latitude) + 1 / std::cos(latitude)) / std::numbers::pi) / 2 * mundo;
    return {x, y};
}

Projecao::Projecao(const mapa::MapaRomaneio& mapa, const QRectF& area) {
    const QVector<mapa::PontoGeografico> pontos = pontosDoMapa(mapa);
    if (pontos.isEmpty())
        return;
    temPontos_ = true;
    double sul = pontos.front().latitude, norte = sul;
    double oeste = pontos.front().longitude, leste = oeste;
    for (const mapa::PontoGeografico& p : pontos) {
        sul = std::min(sul, p.latitude);
        norte = std::max(norte, p.latitude);
        oeste = std::min(oeste, p.longitude);
        leste = std::max(leste, p.longitude);
    }
    // The largest zoom at which the box of every point fits the area.
    zoom_ = kZoomMaximo;
    for (; zoom_ > 0; --zoom_) {
        const QPointF noroeste = pixelDoMundo({norte, oeste}, zoom_);
        const QPointF sudeste = pixelDoMundo({sul, leste}, zoom_);
        if (sudeste.x() - noroeste.x() <= area.width() &&
            sudeste.y() - noroeste.y() <= area.height())
            break;
    }
    latitudeCentral_ = (sul + norte) / 2;
    const QPointF centro =
        (pixelDoMundo({norte, oeste}, zoom_) + pixelDoMundo({sul, leste}, zoom_)) / 2;
    origem_ = centro - area.center();
}

QPointF Projecao::ponto(const mapa::PontoGeografico& local) const {
    return pixelDoMundo(local, zoom_) - origem_;
}

Escala Projecao::escala(double maximoPixels) const {
    const double metrosPorPixel = 2 * std::numbers::pi * kRaioTerra *
                                  std::cos(latitudeCentral_ * std::numbers::pi / 180) /
                                  (kLadoTile * std::ldexp(1.0, zoom_));
    const double maximoMetros = std::max(maximoPixels * metrosPorPixel, 1.0);
    const double potencia = std::pow(10.0, std::floor(std::log10(maximoMetros)));
    double metros = potencia;
    for (double passo : {5.0, 2.0})
        if (passo * potencia <= maximoMetros) {
            metros = passo * potencia;
            break;
        }
    const QString texto = metros >= 1000 ? shell::tr("%1 km").arg(QLocale().toString(metros / 1000))
                                         : shell::tr("%1 m").arg(QLocale().toString(metros));
    return {metros / metrosPorPixel, texto};
}

} // namespace mapa
