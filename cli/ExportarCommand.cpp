// roteirizacao exportar: the console's export run over the pending (or sent) list of the
// company of --empresa, with the given orders marked.
#include "Command.h"
#include "MonitoramentoTerminal.h"
#include "PedidosMarcados.h"
#include "ProgressoSoNoTerminal.h"
#include "db/Dataset.h"
#include "registration/ConsultaClienteSefaz.h"
#include "shell/Erro.h"
#include "shell/ProgressoExecucao.h"
#include "shell/Textos.h"

namespace {

// Ravex 2.0: each marked order goes through "Envia Pedido" of the monitoring window.
int enviarRavex(cli::Context& c, int empresa, const db::Dataset& lista) {
    cli::MonitoramentoDaEmpresa monitoramento(c.out, empresa);
    bool todos = true;
    int enviados = 0;
    for (int row = 0; row < lista.recordCount(); ++row) {
        if (lista.value(row, "SELECIONADO").toInt() != 1)
            continue;
        monitoramento.terminal.vSequencialPedido = lista.value(row, "SEQUENCIAL_PEDIDO").toDouble();
        const bool ok = monitoramento.terminal.acionar(monitoring::acao::EnviaPedido);
        enviados += ok ? 1 : 0;
        todos = ok && todos;
    }
    c.resumo.pedidos = enviados;
    c.resumo.falhas << monitoramento.terminal.falhas();
    c.out << "Pedidos integrados: " << enviados << "\n";
    c.out.flush();
    return todos && enviados > 0 ? 0 : 1;
}

// The client check of the marked orders, its progress on the terminal's line (scripts see none
// of it), erased when the check ends.
void consultarClientes(db::Dataset& lista) {
    const cli::ProgressoSoNoTerminal soNoTerminal;
    const shell::ProgressoExecucao progresso(shell::tr("Consultando clientes..."));
    registration::ConsultaClienteSefaz consulta(lista);
    consulta.setAcompanhamento(
        {{}, [&](int maximo, int posicao) { progresso.mostrar(posicao, maximo); }, {}});
    consulta.gerenciaConsultaClienteSefaz();
}

int runExportar(cli::Context& c) {
    const QString nome = c.option("lista", "pendentes");
    const auto tipo = console::listaPorNome(nome);
    if (!tipo || *tipo == console::ListaPedidos::Inconsistentes)
        throw shell::Erro("Lista desconhecida: " + nome + " (use pendentes ou enviados)");
    db::Dataset lista;
    const exportacao::EntradaExportacao e = cli::abrirPedidosMarcados(c, *tipo, lista);
    if (e.layout.toInt() == 4)
        return enviarRavex(c, e.empresa, lista);
    const bool pendentes = *tipo == console::ListaPedidos::Pendentes;
    if (pendentes)
        consultarClientes(lista);
    const exportacao::ResultadoExportacao r =
        pendentes ? exportacao::gerarArquivosPendentes(e) : exportacao::gerarArquivosEnviados(e);
    for (const QString& arquivo : r.arquivos)
        c.out << "Arquivo: " << arquivo << "\n";
    c.out << "Registros de integração: " << r.registros << "\n";
    c.out.flush();
    c.resumo.arquivos = r.arquivos;
    c.resumo.registros = r.registros;
    if (r.nadaAEnviar)
        return cli::kSaidaNadaAFazer;
    if (!r.concluida)
        c.resumo.falhas << "A exportação não foi concluída: nem todos os arquivos foram gravados.";
    return r.concluida && r.registros > 0 ? 0 : 1;
}

const bool registered =
    cli::registerCommand({"exportar",
                          "exportar --de DD/MM/YYYY --ate DD/MM/YYYY [--lista pendentes|enviados] "
                          "(--pedidos N,N,...|--todos) " +
                              cli::kOpcoesResumo + "   gera os arquivos de remessa dos pedidos",
                          runExportar,
                          "roteirizacao --db sqlite:demo/korva.db --empresa 5 --sim exportar "
                          "--de 01/03/2024 --ate 31/03/2024 --pedidos 101,102",
                          shell::Tarefa::Exportar});

} // namespace
