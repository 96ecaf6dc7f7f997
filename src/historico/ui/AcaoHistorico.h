#pragma once

#include <QtGlobal>

class QAction;
class QWidget;
namespace widgets {
class DataGrid;
}

// The way into an order's history from a grid of orders: "Histórico do pedido" in the grid's
// context menu and on its key (Ctrl+H while the grid has the focus).
namespace historico::ui {

// Adds the entry to the grid's rows; the caller connects its triggered() to its handler.
QAction* acaoHistoricoPedido(widgets::DataGrid* grade);

// The order (SEQUENCIAL_PEDIDO) of the grid's focused row; 0 when there is none.
qint64 pedidoDaLinha(const widgets::DataGrid* grade);

// Reads the history and shows it in its window, modal over `dono` (through the person's port).
void mostrarHistoricoPedido(QWidget* dono, qint64 pedido);
void mostrarHistoricoRomaneio(QWidget* dono, qint64 romaneio);

} // namespace historico::ui
