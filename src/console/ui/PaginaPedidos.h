/*
 * Exposes the controls of the orders page as public pointers, which the console copies into its
 * own members and connects to its handlers. The pointers are null until the constructor has run
 * the private criar methods, each of which sets the members of one area.
 */
#pragma once

#include "widgets/MarkButtons.h"

#include <QWidget>

class PaginaRoteirizados;
class QComboBox;
class QDateEdit;
class QTabWidget;
class QToolButton;
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
class GridPrinter;
} // namespace widgets

// The "Pedidos" page of the console: the company and period, and the pending, inconsistent,
// sent and returned-route tabs with their grids and buttons.
class PaginaPedidos : public QWidget {
    Q_OBJECT
  public:
    // The first three datasets feed the grids built by this class; retornos is passed on to
    // PaginaRoteirizados. The page does not delete them.
    struct Conjuntos {
        db::Dataset* pendentes;
        db::Dataset* inconsistentes;
        db::Dataset* enviados;
        db::Dataset* retornos;
    };
    PaginaPedidos(const Conjuntos& conjuntos, QWidget* parent);
    ~PaginaPedidos() override;

    QWidget* pnlTop = nullptr;
    QComboBox* cmbEmpresa = nullptr;
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;

    QTabWidget* pgPedidos = nullptr;
    QWidget* tabPedidoPendente = nullptr;
    QWidget* tabPedidosInconsistente = nullptr;
    QWidget* tabPedidoEnviado = nullptr;
    PaginaRoteirizados* tabPedidoRoteirizado = nullptr;

    widgets::DataGrid* cxGridPendentes = nullptr;
    widgets::MarkButtons marcasPendentes;
    QToolButton* btnExportaExcel = nullptr;
    widgets::DataGrid* cxGridInconsistentes = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    // Deleted by hand in the destructor, so no other owner may delete it.
    widgets::GridPrinter* PrintGridInconsistentes = nullptr;
    widgets::DataGrid* cxGridEnviados = nullptr;
    widgets::MarkButtons marcasEnviados;
    QToolButton* SpeedButton1 = nullptr;

  private:
    void criarBarraFiltro();
    void criarPendentes(db::Dataset* pendentes);
    void criarInconsistentes(db::Dataset* inconsistentes);
    void criarEnviados(db::Dataset* enviados);
};
