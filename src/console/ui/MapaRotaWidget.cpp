#include "console/ui/MapaRotaWidget.h"

#include "mapa/DesenhoMapa.h"

#include <QPainter>

MapaRotaWidget::MapaRotaWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 280);
}

void MapaRotaWidget::mostrar(const mapa::MapaRomaneio* mapa) {
    mapa_ = mapa ? std::optional(*mapa) : std::nullopt;
    update();
}

void MapaRotaWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (mapa_)
        mapa::desenharMapa(painter, *mapa_, rect());
    else
        painter.fillRect(rect(), palette().window());
}
