// The "Carga Inicial" tab: the mark buttons of the product and vehicle lists and the three
// "Gerar Carga" buttons, each run driving the progress panel.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "console/CargaInicial.h"
#include "console/ui/ProgressoNoPainel.h"
#include "db/Dataset.h"
#include "widgets/DataGrid.h"

#include <QDateEdit>

using console::ui::ProgressoNoPainel;

// Collects the tab's settings afresh for each run, so a date or company changed between two clicks
// takes effect. Layout and folder come from row 0 of Q_Parametros; when that dataset is closed or
// empty, both keep the defaults of the new object.
console::CargaInicial TF_IntegracaoPedidosRoteirizacao::cargaInicial() {
    console::CargaInicial carga;
    carga.empresa = codigoEmpresa();
    carga.inicio = edtDataInicial->date();
    carga.fim = edtDataFinal->date();
    if (Q_Parametros->isOpen() && !Q_Parametros->isEmpty()) {
        carga.layout = Q_Parametros->value(0, "LAYOUT_EXPORTACAO_DADOS");
        carga.diretorio = Q_Parametros->value(0, "CAMINHO_GRAVACAO_ARQUIVO_EXP").toString();
    }
    // The callback captures this form, so the returned object must not outlive it. The first
    // argument is ignored, and the result is the one enviarVeiculosMonitoramento reports.
    carga.enviaVeiculosRavex = [this](int, const QList<qint64>& veiculos) {
        return enviarVeiculosMonitoramento(veiculos);
    };
    return carga;
}

// The marks of the rows the grid shows, in display order, with the grid's repaint held.
void TF_IntegracaoPedidosRoteirizacao::marcarRegistros(widgets::DataGrid* grade, int acao,
                                                       db::Dataset* lista) {
    if (!lista->isOpen())
        return;
    ProgressoNoPainel progresso(*pnlProgressBar);
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    // The groups are opened before visibleRows() is read, because that row list decides which
    // records get the mark.
    grade->expandAllGroups();
    grade->beginUpdate();
    console::marcarRegistros(*lista, grade->visibleRows(), acao);
    grade->endUpdate();
}

// The settings object is a temporary that lives until gerarCargaProdutos returns, which is long
// enough for its callback to be used during the run.
void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick() {
    ProgressoNoPainel progresso(*pnlProgressBar);
    console::gerarCargaProdutos(cargaInicial(), *qryProdutos);
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick() {
    ProgressoNoPainel progresso(*pnlProgressBar);
    console::gerarCargaVeiculos(cargaInicial(), *qryVeiculos);
}

// The clients of the dates the page shows, then the list of those dates.
void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click() {
    {
        // The inner block ends the progress object before the client list is read again below.
        ProgressoNoPainel progresso(*pnlProgressBar);
        // cargaInicial() carries the dates of the orders page, so this tab's own two dates are
        // passed separately.
        console::gerarCargaClientes(cargaInicial(), cxDtInicialCargaDados->date(),
                                    cxDtFinalCargaDados->date());
    }
    abrirCargaInicialCliente();
}

// This handler and the five after it differ only in action and list; grid and dataset must belong
// together, since the grid's rows are applied to the dataset.
void TF_IntegracaoPedidosRoteirizacao::btnSelecionarTodosProdutosClick() {
    marcarRegistros(cxGridProdutos, console::Selecionar, qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnDesmarcarTodosProdutosClick() {
    marcarRegistros(cxGridProdutos, console::Desmarcar, qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnInverterSelecaoProdutosClick() {
    marcarRegistros(cxGridProdutos, console::Inverter, qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnSelecionarTodosVeiculosClick() {
    marcarRegistros(cxGridVeiculos, console::Selecionar, qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnDesmarcarTodosVeiculosClick() {
    marcarRegistros(cxGridVeiculos, console::Desmarcar, qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnInverterSelecaoVeiculosClick() {
    marcarRegistros(cxGridVeiculos, console::Inverter, qryVeiculos);
}
