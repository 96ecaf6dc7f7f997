// The export button: the progress panel around the run, the layout-4 hand-over, the client
// check and the export of the pending list, the re-send of the sent list.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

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

namespace {

// While a run goes, its progress drives the console's panel; everything else goes to the
// port that was installed before. Maximum 0 with an empty label hides the panel.
class ProgressoNoPainel : public shell::Interacao {
  public:
    explicit ProgressoNoPainel(widgets::ProgressPanel& painel)
        : painel_(painel), anterior_(shell::interacao()) {
        shell::setInteracao(this);
    }
    ~ProgressoNoPainel() override { shell::setInteracao(&anterior_); }
    ProgressoNoPainel(const ProgressoNoPainel&) = delete;
    ProgressoNoPainel& operator=(const ProgressoNoPainel&) = delete;

    void information(const QString& t) override { anterior_.information(t); }
    void warning(const QString& t) override { anterior_.warning(t); }
    void error(const QString& t) override { anterior_.error(t); }
    bool confirm(const QString& t) override { return anterior_.confirm(t); }
    QString chooseSaveFile(const QString& t, const QString& f, const QString& s) override {
        return anterior_.chooseSaveFile(t, f, s);
    }
    QString chooseOpenFile(const QString& t, const QString& f) override {
        return anterior_.chooseOpenFile(t, f);
    }
    void progress(const QString& rotulo, int maximo, int posicao) override {
        if (maximo == 0 && rotulo.isEmpty()) {
            painel_.hide();
        } else {
            painel_.show();
            painel_.setLabel(rotulo);
            painel_.setMaximum(maximo);
            painel_.setPosition(posicao);
        }
        anterior_.progress(rotulo, maximo, posicao);
    }
    void processEvents() override { anterior_.processEvents(); }
    int showModal(QObject* janela) override { return anterior_.showModal(janela); }

  private:
    widgets::ProgressPanel& painel_;
    shell::Interacao& anterior_;
};

// The panel is hidden when the run ends, also on a failure.
class PainelVisivel {
  public:
    explicit PainelVisivel(widgets::ProgressPanel& painel) : painel_(painel) {
        painel_.show();
        painel_.reset();
        shell::interacao().processEvents();
    }
    ~PainelVisivel() { painel_.hide(); }
    PainelVisivel(const PainelVisivel&) = delete;
    PainelVisivel& operator=(const PainelVisivel&) = delete;

  private:
    widgets::ProgressPanel& painel_;
};

} // namespace

void TF_IntegracaoPedidosRoteirizacao::B_GerarClick() {
    PainelVisivel painel(*pnlProgressBar);
    ProgressoNoPainel progresso(*pnlProgressBar);
    if (B_Gerar->text() == shell::traduzir("Enviar")) {
        enviarPedidosMonitoramento();
    } else if (pgPedidos->currentWidget() == tabPedidoPendente) {
        {
            TF_ConsultaClienteSefazMultiSelecao consulta(*Q_Pedidos, cxGridPendentes, this);
            consulta.gerenciaConsultaClienteSefaz();
        }
        exportacao::gerarArquivosPendentes(entradaExportacao(Q_Pedidos, cxGridPendentes));
        B_LocalizarClick();
    } else if (pgPedidos->currentWidget() == tabPedidoEnviado) {
        exportacao::gerarArquivosEnviados(entradaExportacao(Q_PedidosEnviados, cxGridEnviados));
    }
}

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
