// The export button: the progress panel around the run, the layout-4 hand-over, the client
// check and the export of the pending list, the re-send of the sent list.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "console/ui/ProgressoNoPainel.h"
#include "db/Dataset.h"
#include "export/ExportacaoPedidos.h"
#include "registration/ui/U_ConsultaClienteSefazMultiSelecao.h"
#include "shell/Interacao.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"
#include "widgets/ProgressPanel.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

using console::ui::PainelVisivel;
using console::ui::ProgressoNoPainel;

// The button's caption decides first: when it reads the translated "Enviar", the orders go to the
// monitoring window whichever tab is open. Otherwise the current tab selects the pending export or
// the re-send, and on the other tabs nothing is generated. The two progress objects end in reverse
// order on leaving, progresso before painel.
void TF_IntegracaoPedidosRoteirizacao::B_GerarClick() {
    PainelVisivel painel(*pnlProgressBar);
    ProgressoNoPainel progresso(*pnlProgressBar);
    if (B_Gerar->text() == shell::traduzir("Enviar")) {
        enviarPedidosMonitoramento();
    } else if (pgPedidos->currentWidget() == tabPedidoPendente) {
        {
            // The inner block destroys the client check before the export starts.
            TF_ConsultaClienteSefazMultiSelecao consulta(*Q_Pedidos, cxGridPendentes, this);
            consulta.gerenciaConsultaClienteSefaz();
        }
        exportacao::gerarArquivosPendentes(entradaExportacao(Q_Pedidos, cxGridPendentes));
        B_LocalizarClick();
    } else if (pgPedidos->currentWidget() == tabPedidoEnviado) {
        exportacao::gerarArquivosEnviados(entradaExportacao(Q_PedidosEnviados, cxGridEnviados));
    }
}

// Shared by the export and by B_ValidarClick, so both work on the same input. The list and the
// grid must be a matching pair, because linhasVisiveis comes from the grid and pedidos from the
// list.
exportacao::EntradaExportacao
TF_IntegracaoPedidosRoteirizacao::entradaExportacao(db::Dataset* lista, widgets::DataGrid* grid) {
    exportacao::EntradaExportacao e;
    e.empresa = codigoEmpresa();
    e.inicio = edtDataInicial->date();
    e.fim = edtDataFinal->date();
    if (Q_Parametros->isOpen() && !Q_Parametros->isEmpty()) {
        e.layout = Q_Parametros->value(0, "LAYOUT_EXPORTACAO_DADOS");
        e.diretorio = Q_Parametros->value(0, "CAMINHO_GRAVACAO_ARQUIVO_EXP").toString();
    }
    e.pedidos = lista;
    grid->expandAllGroups();
    e.linhasVisiveis = grid->visibleRows();
    e.atualizarLista = [this] { B_LocalizarClick(); };
    return e;
}
