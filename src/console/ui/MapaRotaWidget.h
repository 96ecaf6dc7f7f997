#pragma once

#include "console/MapaRota.h"

#include <QWidget>
#include <optional>

// Shows the route map of one manifest, drawn to the widget's size.
class MapaRotaWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MapaRotaWidget(QWidget* parent = nullptr);

    // The manifest to show; none leaves the widget blank.
    void mostrar(const mapa::MapaRomaneio* mapa);
    const std::optional<mapa::MapaRomaneio>& mapa() const { return mapa_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kAlturaMinima = 280;
    std::optional<mapa::MapaRomaneio> mapa_;
};
