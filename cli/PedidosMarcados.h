#pragma once

#include "console/ListasPedidos.h"
#include "export/ExportacaoPedidos.h"

namespace db {
class Dataset;
}

namespace cli {

struct Context;

// The input of an export (or of its check) over one list of the session's company and the
// period of --de and --ate: the list opened into `lista` with the orders of --pedidos N,N,...
// (or every order with --todos) marked, every row shown, the company's layout and export
// directory. An order the list does not hold is an error before anything is done.
exportacao::EntradaExportacao abrirPedidosMarcados(const Context& c, console::ListaPedidos tipo,
                                                   db::Dataset& lista);

} // namespace cli
