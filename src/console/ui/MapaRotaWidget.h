#pragma once

#include "console/MapaRota.h"
#include "mapa/FundoMapa.h"

#include <QTimer>
#include <QWidget>
#include <optional>

// Shows the route map of one manifest, drawn to the widget's size over the tiles of the
// configured server. The tiles are loaded after the manifest is shown or the widget resized
// (the map is drawn without them meanwhile), never while painting.
class MapaRotaWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MapaRotaWidget(QWidget* parent = nullptr);

    // The manifest to show; none leaves the widget blank.
    void mostrar(const mapa::MapaRomaneio* mapa);
    const std::optional<mapa::MapaRomaneio>& mapa() const { return mapa_; }
    const mapa::FundoMapa& fundo() const { return fundo_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void carregarFundo();

    static constexpr int kAlturaMinima = 280;
    std::optional<mapa::MapaRomaneio> mapa_;
    mapa::FundoMapa fundo_;
    QTimer carga_;
    bool carregando_ = false;
};
