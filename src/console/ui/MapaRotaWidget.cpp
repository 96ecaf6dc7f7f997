#include "console/ui/MapaRotaWidget.h"

#include "mapa/DesenhoMapa.h"
#include "shell/Guard.h"

#include <QPainter>

MapaRotaWidget::MapaRotaWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, kAlturaMinima);
    carga_.setSingleShot(true);
    carga_.setInterval(150); // a resize by dragging loads once, at its end
    connect(&carga_, &QTimer::timeout, this, shell::guard(this, &MapaRotaWidget::carregarFundo));
}

void MapaRotaWidget::mostrar(const mapa::MapaRomaneio* mapa) {
    mapa_ = mapa ? std::optional(*mapa) : std::nullopt;
    fundo_ = {};
    // Taller than a map only when its legend needs it whole; the window scrolls then.
    const int altura = mapa ? mapa::alturaDoMapa(*mapa, font()) : 0;
    setMinimumHeight(altura > mapa::kTamanhoMapa.height() ? altura : kAlturaMinima);
    carga_.start(0);
    update();
}

void MapaRotaWidget::resizeEvent(QResizeEvent*) {
    if (mapa_)
        carga_.start(150);
}

// The batch lets events run while it waits: a request that comes meanwhile waits for its turn.
void MapaRotaWidget::carregarFundo() {
    if (!mapa_)
        return;
    if (carregando_) {
        carga_.start(150);
        return;
    }
    carregando_ = true;
    const mapa::MapaRomaneio mostrado = *mapa_;
    const QRectF area = rect();
    mapa::FundoMapa fundo = mapa::carregarFundoDoMapa(mostrado, area, mapa::servidorConfigurado());
    carregando_ = false;
    if (mapa_ && mapa_->romaneio == mostrado.romaneio && rect() == area.toRect()) {
        fundo_ = std::move(fundo);
        update();
    }
}

void MapaRotaWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (mapa_)
        mapa::desenharMapa(painter, *mapa_, rect(), fundo_);
    else
        painter.fillRect(rect(), palette().window());
}
