// roteirizacao validar: the check before an export of the given pending orders, one line per
// problem found; exits non-zero when one of them is an error.
#include "Command.h"
#include "Linhas.h"
#include "PedidosMarcados.h"
#include "ProgressoSoNoTerminal.h"
#include "db/Dataset.h"
#include "export/ValidacaoExportacao.h"
#include "shell/Textos.h"

namespace {

int runValidar(cli::Context& c) {
    const cli::ProgressoSoNoTerminal progresso;
    const cli::Formato formato = cli::formatoDeSaida(c);
    db::Dataset lista;
    const exportacao::EntradaExportacao e =
        cli::abrirPedidosMarcados(c, console::ListaPedidos::Pendentes, lista);
    db::Dataset problemas;
    const exportacao::ResultadoValidacao r = exportacao::validarExportacao(e, true, problemas);
    cli::imprimirLinhas(c.out, problemas, formato);
    c.err << shell::tr("Erros: %1, avisos: %2").arg(r.erros).arg(r.avisos) << Qt::endl;
    return r.erros > 0 ? 1 : 0;
}

const bool registered = cli::registerCommand(
    {"validar",
     "validar --de DD/MM/YYYY --ate DD/MM/YYYY (--pedidos N,N,...|--todos) " + cli::kOpcaoFormato +
         "   confere os pedidos marcados antes da exportação",
     runValidar,
     "roteirizacao --db sqlite:demo/korva.db --empresa 1 validar --de 01/03/2024 "
     "--ate 31/03/2024 --todos"});

} // namespace
