// roteirizacao importar: the planner's answer turned into load manifests, as the console's
// "Processar Retorno" does; prints the result, the messages and the inconsistency list.
#include "Command.h"
#include "MonitoramentoTerminal.h"
#include "ProgressoSoNoTerminal.h"
#include "console/Roteirizados.h"
#include "db/Dataset.h"
#include "import/DespachoRetorno.h"
#include "shell/Erro.h"

#include <QDate>

namespace {

// Company 0 stands for no company chosen.
int empresa(cli::Context& c) {
    const int codigo = c.empresa();
    if (codigo == 0)
        throw shell::Erro("Atenção! Selecione a empresa que deseja fazer a importação.");
    return codigo;
}

// The import's record and manifests, and its inconsistencies as failures, for the summary.
void resumir(cli::Context& c, const importacao::ResultadoImportacao& r) {
    c.resumo.retorno = r.idRetorno;
    for (const auto& i : r.inconsistencias)
        c.resumo.falhas << QString::number(i.pedido) + " " + shell::UmaLinha(i.placa) + ": " +
                               shell::UmaLinha(i.descricao);
    if (r.idRetorno == 0)
        return;
    db::Dataset romaneios;
    console::abrirRomaneiosRetorno(romaneios, r.idRetorno);
    for (int linha = 0; linha < romaneios.recordCount(); ++linha)
        c.resumo.romaneios << romaneios.value(linha, "SEQUENCIAL_ROMANEIO").toLongLong();
}

void imprimir(cli::Context& c, const importacao::ResultadoImportacao& r) {
    resumir(c, r);
    c.out << "Resultado: " << r.resultado << '\n';
    if (!r.inconsistencias.isEmpty()) {
        c.out << "Pedido\tPlaca\tMensagem\n";
        for (const auto& i : r.inconsistencias)
            c.out << i.pedido << '\t' << shell::UmaLinha(i.placa) << '\t'
                  << shell::UmaLinha(i.descricao) << '\n';
    }
    c.out.flush();
}

// Ravex 2.0: the routes planned in Ravex, collected by the monitoring window.
int importarRavex(cli::Context& c, int codigo) {
    cli::MonitoramentoDaEmpresa monitoramento(c.out, codigo);
    const bool ok = monitoramento.terminal.acionar(monitoring::acao::ProcessaRetorno);
    for (const auto& [romaneio, rota] : monitoramento.terminal.romaneiosColetados()) {
        c.out << "Romaneio: " << romaneio << '\t' << "Rota: " << shell::UmaLinha(rota) << '\n';
        c.resumo.romaneios << romaneio;
    }
    c.resumo.falhas << monitoramento.terminal.falhas();
    c.out.flush();
    return ok ? 0 : 1;
}

int runImportar(cli::Context& c) {
    const cli::ProgressoSoNoTerminal progresso;
    const int codigo = empresa(c);
    if (c.options.count("ravex"))
        return importarRavex(c, codigo);
    if (c.option("visilog").isEmpty()) {
        const auto r = importacao::importarArquivoRetorno(codigo, c.required("arquivo"));
        imprimir(c, r);
        return r.resultado > 0 ? 0 : 1;
    }
    const auto [inicio, fim] = c.requiredPeriod();
    const auto r = importacao::importarRotasVisilog(codigo, inicio.toString("dd/MM/yyyy"),
                                                    fim.toString("dd/MM/yyyy"));
    if (!r)
        return 1;
    imprimir(c, *r);
    // A Visilog run keeps the manifests of the routes that received orders (also when it found
    // inconsistencies) and deletes the others: manifests were written when orders were assigned.
    const bool gravou = r->idRetorno != 0 && importacao::pedidosAtribuidos(r->idRetorno) > 0;
    return gravou ? 0 : 1;
}

const bool registered = cli::registerCommand(
    {"importar",
     "importar --arquivo ARQUIVO | importar --visilog --de DD/MM/YYYY --ate DD/MM/YYYY | "
     "importar --ravex " +
         cli::kOpcoesResumo + "   importa a resposta do roteirizador",
     runImportar,
     "roteirizacao --db sqlite:demo/korva.db --empresa 1 importar --arquivo "
     "demo/retornos/pathfind.txt",
     shell::Tarefa::Importar});

} // namespace
