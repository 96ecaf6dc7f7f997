// roteirizacao ravex-veiculos (--veiculos N,N,...|--todos): the initial load of vehicles of a
// Ravex 2.0 company, one "Envia Carga" of the monitoring window per vehicle, printing its log.
#include "Command.h"
#include "MonitoramentoTerminal.h"
#include "console/ConsultasConsole.h"
#include "db/Dataset.h"
#include "monitoring/EnviaCargaRavex.h"
#include "shell/Erro.h"

namespace {

// The vehicles of --veiculos, or every active vehicle of the initial load with --todos.
QList<qint64> veiculos(cli::Context& c) {
    const bool todos = c.options.count("todos") > 0;
    if (todos == (c.options.count("veiculos") > 0))
        throw shell::Erro("Informe --veiculos N,N,... ou --todos.");
    QList<qint64> codigos;
    if (todos) {
        db::Dataset lista;
        console::abrirVeiculosCarga(lista);
        for (int row = 0; row < lista.recordCount(); ++row)
            codigos << lista.value(row, "CODIGO").toLongLong();
        return codigos;
    }
    for (const QString& n : c.option("veiculos").split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        codigos << n.trimmed().toLongLong(&ok);
        if (!ok)
            throw shell::Erro("Veículo inválido em --veiculos: " + n);
    }
    return codigos;
}

int runRavexVeiculos(cli::Context& c) {
    const QList<qint64> codigos = veiculos(c);
    if (codigos.isEmpty())
        throw shell::Erro("Nenhum veículo a enviar.");
    cli::MonitoramentoDaEmpresa monitoramento(c.out, cli::Context::empresa());
    return monitoring::enviarVeiculosRavex(monitoramento.terminal, codigos) ? 0 : 1;
}

const bool registered = cli::registerCommand(
    {"ravex-veiculos",
     "ravex-veiculos (--veiculos N,N,...|--todos)   envia os veículos ao Ravex (Envia Carga)",
     runRavexVeiculos});

} // namespace
