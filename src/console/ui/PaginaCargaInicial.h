/*
 * Holds the grids, send buttons and date fields of the master-data page as public pointers, so
 * that the window owning the page can reach them directly. The constructor receives the three
 * datasets, and each private method takes the one for its own tab.
 */
#pragma once

#include "widgets/MarkButtons.h"

#include <QWidget>

class QDateEdit;
class QTabWidget;
class QToolButton;
namespace db {
class Dataset;
}
namespace widgets {
class DataGrid;
}

// The "Carga Inicial" page of the console: products, vehicles and clients to send to the
// route planner as master data.
class PaginaCargaInicial : public QWidget {
    Q_OBJECT
  public:
    // Plain pointers with no ownership: the struct only carries the datasets into the constructor.
    struct Conjuntos {
        db::Dataset* produtos;
        db::Dataset* veiculos;
        db::Dataset* clientes;
    };
    PaginaCargaInicial(const Conjuntos& conjuntos, QWidget* parent);

    QTabWidget* pgCargaInicial = nullptr;
    QWidget* tbProdutos = nullptr;
    QWidget* tbVeiculos = nullptr;
    QWidget* tbCargaClientes = nullptr;

    widgets::DataGrid* cxGridProdutos = nullptr;
    QToolButton* btnCargaProdutos = nullptr;
    // Held by value, unlike the controls around it, which are pointers.
    widgets::MarkButtons marcasProdutos;
    widgets::DataGrid* cxGridVeiculos = nullptr;
    QToolButton* btnCargaVeiculos = nullptr;
    widgets::MarkButtons marcasVeiculos;
    widgets::DataGrid* cxGridCargaClientes = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QDateEdit* cxDtInicialCargaDados = nullptr;
    QDateEdit* cxDtFinalCargaDados = nullptr;

  private:
    void criarProdutos(db::Dataset* produtos);
    void criarVeiculos(db::Dataset* veiculos);
    void criarClientes(db::Dataset* clientes);
};
