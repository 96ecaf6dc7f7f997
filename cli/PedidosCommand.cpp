// roteirizacao pedidos: one of the console's order lists, as rows in the chosen format.
#include "Command.h"
#include "Linhas.h"
#include "console/ListasPedidos.h"
#include "db/Dataset.h"
#include "shell/Erro.h"

namespace {

// Settles the list name, the period and the format before opening the list, so a mistyped option
// fails without running the query. A period with no orders still prints the header (or [] in JSON)
// and returns 0.
int runPedidos(cli::Context& c) {
    const QString nome = c.required("lista");
    const auto lista = console::listaPorNome(nome);
    if (!lista)
        throw shell::Erro("Lista desconhecida: " + nome +
                          " (use pendentes, inconsistentes ou enviados)");
    const auto [inicio, fim] = c.requiredPeriod();
    const cli::Formato formato = cli::formatoDeSaida(c);
    db::Dataset pedidos;
    console::abrirListaPedidos(pedidos, *lista, c.empresa(), inicio, fim);
    cli::imprimirLinhas(c.out, pedidos, formato);
    return 0;
}

// kOpcaoFormato is defined in a header included above, so it is initialized before this constant
// uses it.
const bool registered = cli::registerCommand(
    {"pedidos",
     "pedidos --lista pendentes|inconsistentes|enviados --de DD/MM/YYYY --ate DD/MM/YYYY " +
         cli::kOpcaoFormato + "   uma lista de pedidos do período",
     runPedidos,
     "roteirizacao --db sqlite:demo/korva.db --empresa 5 pedidos --lista pendentes "
     "--de 01/03/2024 --ate 31/03/2024 --formato csv"});

} // namespace
