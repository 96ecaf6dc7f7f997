#include "console/ui/MapaRotaWidget.h"

#include "mapa/DesenhoMapa.h"

#include <QPainter>

MapaRotaWidget::MapaRotaWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, kAlturaMinima);
}

void MapaRotaWidget::mostrar(const mapa::MapaRomaneio* mapa) {
    mapa_ = mapa ? std::optional(*mapa) : std::nullopt;
    // Taller than a map only when its list of stops without coordinates needs it whole; the
    // window scrolls then.
    const int altura = mapa ? mapa::alturaDoMapa(*mapa, font()) : 0;
    setMinimumHeight(altura > mapa::kTamanhoMapa.height() ? altura : kAlturaMinima);
    update();
}

void MapaRotaWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (mapa_)
        mapa::desenharMapa(painter, *mapa_, rect());
    else
        painter.fillRect(rect(), palette().window());
}
