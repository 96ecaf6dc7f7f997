// roteirizacao exportar: the console's export run over the pending (or sent) list of the
// company of --empresa, with the given orders marked.
#include "Command.h"
#include "MonitoramentoTerminal.h"
#include "console/ListasPedidos.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "export/ExportacaoPedidos.h"
#include "registration/ConsultaClienteSefaz.h"
#include "shell/Erro.h"

#include <QSet>
#include <tuple>

namespace {

// The orders of --pedidos (or every order of the list with --todos) get the mark; an order the
// list does not hold is an error before anything is written.
void marcar(cli::Context& c, db::Dataset& lista) {
    const bool todos = c.options.count("todos") > 0;
    if (todos == (c.options.count("pedidos") > 0))
        throw shell::Erro("Informe --pedidos N,N,... ou --todos.");
    QSet<qint64> pedidos;
    for (const QString& n : c.option("pedidos").split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        pedidos.insert(n.trimmed().toLongLong(&ok));
        if (!ok)
            throw shell::Erro("Pedido inválido em --pedidos: " + n);
    }
    QSet<qint64> encontrados;
    for (int row = 0; row < lista.recordCount(); ++row) {
        const qint64 numero = lista.value(row, "SEQUENCIAL_PEDIDO").toLongLong();
        if (todos || pedidos.contains(numero)) {
            lista.setValue(row, "SELECIONADO", 1);
            encontrados.insert(numero);
        }
    }
    for (const qint64 numero : pedidos)
        if (!encontrados.contains(numero))
            throw shell::Erro(QString("O pedido %1 não está na lista.").arg(numero));
}

QVariant parametro(int codigoEmpresa, const QString& coluna) {
    return db::scalar("SELECT " + coluna +
                          " FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                      {{"CODIGO_EMPRESA", codigoEmpresa}});
}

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
    c.out << "Pedidos integrados: " << enviados << "\n";
    c.out.flush();
    return todos && enviados > 0 ? 0 : 1;
}

int runExportar(cli::Context& c) {
    const QString nome = c.option("lista", "pendentes");
    const auto tipo = console::listaPorNome(nome);
    if (!tipo || *tipo == console::ListaPedidos::Inconsistentes)
        throw shell::Erro("Lista desconhecida: " + nome + " (use pendentes ou enviados)");
    exportacao::EntradaExportacao e;
    std::tie(e.inicio, e.fim) = c.requiredPeriod();
    e.empresa = c.empresa();
    e.layout = parametro(e.empresa, "LAYOUT_EXPORTACAO_DADOS");
    e.diretorio = parametro(e.empresa, "CAMINHO_GRAVACAO_ARQUIVO_EXP").toString();
    db::Dataset lista;
    console::abrirListaPedidos(lista, *tipo, e.empresa, e.inicio, e.fim);
    marcar(c, lista);
    if (e.layout.toInt() == 4)
        return enviarRavex(c, e.empresa, lista);
    for (int row = 0; row < lista.recordCount(); ++row)
        e.linhasVisiveis << row;
    e.pedidos = &lista;
    const bool pendentes = *tipo == console::ListaPedidos::Pendentes;
    if (pendentes)
        registration::ConsultaClienteSefaz(lista).gerenciaConsultaClienteSefaz();
    const exportacao::ResultadoExportacao r =
        pendentes ? exportacao::gerarArquivosPendentes(e) : exportacao::gerarArquivosEnviados(e);
    for (const QString& arquivo : r.arquivos)
        c.out << "Arquivo: " << arquivo << "\n";
    c.out << "Registros de integração: " << r.registros << "\n";
    c.out.flush();
    return r.concluida && r.registros > 0 ? 0 : 1;
}

const bool registered =
    cli::registerCommand({"exportar",
                          "exportar --de DD/MM/YYYY --ate DD/MM/YYYY [--lista pendentes|enviados] "
                          "(--pedidos N,N,...|--todos)   gera os arquivos de remessa dos pedidos",
                          runExportar});

} // namespace
