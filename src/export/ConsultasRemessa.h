#pragma once

#include <QString>

namespace db {
class Dialect;
}

// The queries of the planners' remittances. They read the marked orders from key 1 of the key
// lists (the marked vehicles from key 2) and give every number already written as text, the
// way the planners' files take it.
namespace exportacao {

// Clients of the marked orders of the company (:CODIGO_EMPRESA), one row per client and
// distinct delivery data, by name.
QString sqlRemessaCliente(const db::Dialect& d);
// Active products of the items of the marked orders, once per order and distinct item.
QString sqlRemessaProduto(const db::Dialect& d);
// The marked orders with at least one item, with their totals, by client and order number.
QString sqlRemessaPedido(const db::Dialect& d);
// The items of one order (:CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO), by product.
QString sqlRemessaItensPedido(const db::Dialect& d);
// The items of every marked order of the company, by order and product (one statement for a run).
QString sqlRemessaItensMarcados(const db::Dialect& d);
// The marked active vehicles, by plate.
QString sqlRemessaVeiculo(const db::Dialect& d);

// For the check before an export, one row per marked order of the company: the client file's
// data uncut (name, address and number, city, district, state, coordinates), whether the place
// is written to the client file (NA_REMESSA), the representative's name, the number of items
// and the first product whose quantity divides by an average weight of 0.
QString sqlConferenciaRemessa();

} // namespace exportacao
