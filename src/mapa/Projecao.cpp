/*
 * Fits coordinates into a rectangle and measures distances on the result. The constructor finds
 * the bounds of the route and the stops together and derives the scale and the pixel position of
 * the northwest corner. ponto and escala just read these values, which do not change afterwards.
 * With nothing to place the constructor returns early and the defaults remain, so vazia is to be
 * asked first.
 */
#include "mapa/Projecao.h"

#include "shell/Textos.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mapa {

namespace {

constexpr double kMetrosPorGrau = 111320; // along a meridian
constexpr double kMenorExtensao = 0.002;  // degrees: a single stop still gets a scale

} // namespace

Projecao::Projecao(const mapa::MapaRomaneio& mapa, const QRectF& area) {
    QVector<mapa::PontoGeografico> pontos = mapa.trajeto;
    for (const mapa::ParadaMapa& parada : mapa.paradas)
        if (parada.local)
            pontos.append(*parada.local);
    if (pontos.isEmpty())
        return;
    temPontos_ = true;
    double sul = pontos.front().latitude, leste = pontos.front().longitude;
    norte_ = sul;
    oeste_ = leste;
    for (const mapa::PontoGeografico& p : pontos) {
        sul = std::min(sul, p.latitude);
        norte_ = std::max(norte_, p.latitude);
        oeste_ = std::min(oeste_, p.longitude);
        leste = std::max(leste, p.longitude);
    }
    // At a middle latitude of -23.5 this is about 0.917, so a degree of longitude is drawn some 8
    // % shorter than one of latitude.
    cosseno_ = std::cos((sul + norte_) / 2 * std::numbers::pi / 180);
    const double largura = std::max((leste - oeste_) * cosseno_, kMenorExtensao);
    const double altura = std::max(norte_ - sul, kMenorExtensao);
    // The smaller of the two ratios, so that both directions fit; the other one is left with
    // space, which the centring below shares out.
    pixelsPorGrau_ = std::min(area.width() / largura, area.height() / altura);
    origem_ = QPointF(area.center().x() - (leste - oeste_) * cosseno_ * pixelsPorGrau_ / 2,
                      area.center().y() - (norte_ - sul) * pixelsPorGrau_ / 2);
}

// Latitude is subtracted from the north edge because y grows downwards.
QPointF Projecao::ponto(const mapa::PontoGeografico& local) const {
    return origem_ + QPointF((local.longitude - oeste_) * cosseno_ * pixelsPorGrau_,
                             (norte_ - local.latitude) * pixelsPorGrau_);
}

Escala Projecao::escala(double maximoPixels) const {
    const double metrosPorPixel = kMetrosPorGrau / pixelsPorGrau_;
    const double maximoMetros = std::max(maximoPixels * metrosPorPixel, 1.0);
    const double potencia = std::pow(10.0, std::floor(std::log10(maximoMetros)));
    double metros = potencia;
    // The larger step is tried first. For 740 metres the power is 100 and 5 x 100 fits, giving
    // 500; for 190 neither 500 nor 200 fits and 100 stays.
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
