#pragma once

#include "console/MapaRota.h"
#include "shell/ui/C_Form5.h"

class MapaRotaWidget;
class QLabel;
class QToolButton;
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// The manifests and orders of one returned-route record ("Pedidos Detalhes"), created once by
// the console and shown for the record that is current in its list: the manifests above, the
// orders of the selected manifest below, and the map of that manifest beside them; "Imprimir
// folha" previews and prints the driver's sheet of the selected manifest.
class TF_RoteirizadosDetalhes : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_RoteirizadosDetalhes(QWidget* parent = nullptr);

    // The console's returned-route list and its planner layout, set before the window is shown.
    db::Dataset* dsrRetorno = nullptr;
    int vLayoutExportacao = 0;

  public slots:
    // "Histórico do pedido" of the focused order.
    void cxGridPedidosLevel2HistoricoClick();

  protected:
    void FormShow() override;

  private slots:
    // The driver's sheet of the selected manifest in the print preview, printed through the
    // platform's print dialog.
    void btnImprimirFolhaClick();

  private:
    QLabel* lblRetorno = nullptr;
    db::Dataset* qryRomaneios = nullptr;
    db::Dataset* qryPedidos = nullptr;
    db::Dataset* qryPedidosRomaneio = nullptr; // the orders of the selected manifest
    widgets::DataGrid* cxGridPedidos = nullptr;
    widgets::DataGrid* cxGridPedidosLevel2 = nullptr;
    MapaRotaWidget* mapaRota = nullptr;
    QToolButton* btnImprimirFolha = nullptr;
    qint64 idRetorno_ = 0;
    QVector<mapa::MapaRomaneio> mapas_;

    void romaneioSelecionado();
};
