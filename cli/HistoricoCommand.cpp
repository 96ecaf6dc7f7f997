// roteirizacao historico: the journey of an order, or of a load manifest, through the
// integration, one event a row in time order (the window "Histórico do pedido").
#include "Command.h"
#include "Linhas.h"
#include "db/Dataset.h"
#include "historico/Historico.h"
#include "shell/Erro.h"
#include "shell/Textos.h"

namespace {

qint64 numeroDe(const cli::Context& c, const QString& opcao) {
    bool ok = false;
    const qint64 numero = c.required(opcao).toLongLong(&ok);
    if (!ok || numero <= 0)
        throw shell::Erro(shell::tr("Número inválido em --%1: %2").arg(opcao, c.required(opcao)));
    return numero;
}

int runHistorico(cli::Context& c) {
    const bool pedido = c.options.count("pedido") > 0;
    if (pedido == (c.options.count("romaneio") > 0))
        throw shell::Erro(shell::tr("Use uma de --pedido e --romaneio."));
    const cli::Formato formato = cli::formatoDeSaida(c);
    db::Dataset historico;
    if (pedido)
        historico::abrirHistoricoPedido(historico, numeroDe(c, "pedido"));
    else
        historico::abrirHistoricoRomaneio(historico, numeroDe(c, "romaneio"));
    cli::imprimirLinhas(c.out, historico, formato);
    return 0;
}

const bool registered = cli::registerCommand(
    {"historico",
     "historico --pedido N " + cli::kOpcaoFormato + " | historico --romaneio N " +
         cli::kOpcaoFormato +
         "   a história de um pedido ou de um romaneio na integração, em ordem de tempo",
     runHistorico, "roteirizacao --db sqlite:demo/korva.db historico --pedido 1 --formato csv"});

} // namespace
