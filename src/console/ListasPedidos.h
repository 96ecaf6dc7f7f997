#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Dataset;
class Dialect;
} // namespace db

namespace console {

// The console's three order lists: one row per order of a company and period, with its client,
// delivery address and item totals, ordered by order number.
enum class ListaPedidos {
    Pendentes,      // Q_Pedidos
    Inconsistentes, // Q_PedidosInconsistente
    Enviados,       // Q_PedidosEnviados
};

// The statement of a list. Parameters: CODIGO_EMPRESA, DATA_INICIAL and DATA_FINAL (days; the
// order's date counts by its day, both bounds included).
QString sqlListaPedidos(ListaPedidos lista, const db::Dialect& dialect);

// An item's volumes and weight as the lists total them, by shipped state and kind of unit (the
// item aliased I, its product PR).
QString sqlVolumesItem();
QString sqlPesoItem();

// Binds the company and the period and (re)opens the list on the dataset's connection; then
// applies what every opening of the list sets (display masks, the editable mark).
void abrirListaPedidos(db::Dataset& lista, ListaPedidos tipo, int empresa, const QDate& inicio,
                       const QDate& fim);
// What follows each opening: TOTAL_PESO "##,##0.00", TOTAL_QTDE "##,##0"; the mark SELECIONADO
// is editable in the pending and sent lists (the inconsistent list is read-only).
void aposAbrirListaPedidos(db::Dataset& lista, ListaPedidos tipo);

// The command line's names: "pendentes", "inconsistentes", "enviados".
std::optional<ListaPedidos> listaPorNome(const QString& nome);

} // namespace console
