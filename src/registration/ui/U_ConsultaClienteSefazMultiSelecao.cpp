/*
 * Shows the progress and results of a check that runs once, while the window is being shown.
 * gerenciaConsultaClienteSefaz opens the window modally, FormShow starts the run, and consulta_
 * reports back through three callbacks that move the label, the bar and the result rows. A failure
 * is held in falha_ across the modal loop and thrown again to the caller afterwards. The result
 * rows live in memPedidos, which feeds the grid and its row colours.
 */
#include "registration/ui/U_ConsultaClienteSefazMultiSelecao.h"

#include "db/Dataset.h"
#include "shell/Interacao.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The columns of memPedidos, opened both at creation and before a run; adicionarResultado fills
// rows by these same names.
const QStringList kCamposResultado{"PEDIDO", "CLIENTE", "SITUACAO", "BLOQUEADO", "COR"};

// The console's grid stays still while the run walks its list.
class GridSuspenso {
  public:
    explicit GridSuspenso(widgets::DataGrid* grid) : grid_(grid) {
        if (grid_)
            grid_->beginUpdate();
    }
    // Releasing in the destructor resumes the grid even when the run ends by an exception.
    ~GridSuspenso() {
        if (grid_)
            grid_->endUpdate();
    }

  private:
    widgets::DataGrid* grid_;
};

} // namespace

TF_ConsultaClienteSefazMultiSelecao::TF_ConsultaClienteSefazMultiSelecao(
    db::Dataset& pedidos, widgets::DataGrid* gridPedidos, QWidget* parent)
    : TF_Single_Form5(parent), pedidos_(pedidos), gridPedidos_(gridPedidos), consulta_(pedidos) {
    setObjectName("F_ConsultaClienteSefazMultiSelecao");
    setWindowTitle("Consulta Cliente Sefaz");
    // Must come before FormCreate, which opens memPedidos and sets up the grid created here.
    criarControles();
    FormCreate();
}

TF_ConsultaClienteSefazMultiSelecao::~TF_ConsultaClienteSefazMultiSelecao() {
    // Called from this class because, once its destructor has finished, a virtual call from the
    // base no longer reaches this override.
    FormDestroy();
}

void TF_ConsultaClienteSefazMultiSelecao::criarControles() {
    setSizeGripEnabled(false);
    pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    auto* topo = new QVBoxLayout(pnlTop);
    lblConsultandoPedido = new QLabel("Consultando Pedido...", pnlTop);
    lblConsultandoPedido->setObjectName("lblConsultandoPedido");
    barraProgressoConsulta = new QProgressBar(pnlTop);
    barraProgressoConsulta->setObjectName("barraProgressoConsulta");
    topo->addWidget(lblConsultandoPedido);
    topo->addWidget(barraProgressoConsulta);
    conteudo()->addWidget(pnlTop);

    memPedidos = new db::Dataset(this);
    memPedidos->setObjectName("memPedidos");
    cxGridConsulta = new widgets::DataGrid(this);
    cxGridConsulta->setObjectName("cxGridConsulta");
    conteudo()->addWidget(cxGridConsulta, 1);
    setFixedSize(637, 351);
}

void TF_ConsultaClienteSefazMultiSelecao::FormCreate() {
    TF_Single_Form5::FormCreate();
    memPedidos->openEmpty(kCamposResultado);
    cxGridConsulta->setDataset(memPedidos);
    cxGridConsulta->setColumns(
        {widgets::GridColumn::of("PEDIDO", "Pedido"), widgets::GridColumn::of("CLIENTE", "Cliente"),
         widgets::GridColumn::of("SITUACAO", "Situação Sefaz"),
         widgets::GridColumn::of("BLOQUEADO", "Bloqueado"), widgets::GridColumn::hidden("COR")});
    cxGridConsulta->setRowColorRule(
        [this](int row) { return cxGridConsultaViewCustomDrawCell(row); });
    consulta_.setAcompanhamento(
        {[this](const QString& rotulo) { lblConsultandoPedido->setText(rotulo); },
         [this](int maximo, int posicao) {
             // The maximum goes first because QProgressBar ignores a value outside its range: with
             // the default maximum of 100, position 101 of 150 would not be shown.
             barraProgressoConsulta->setMaximum(maximo);
             barraProgressoConsulta->setValue(posicao);
         },
         [this](const registration::ResultadoConsulta& linha) { adicionarResultado(linha); }});
}

void TF_ConsultaClienteSefazMultiSelecao::FormShow() {
    TF_Single_Form5::FormShow();
    if (consultada_)
        return;
    // Set before the run, so showing the window again does not start a second check, even after a
    // failure.
    consultada_ = true;
    limparConsulta();
    try {
        consultarDadosSefaz();
    } catch (...) {
        // Ends the run; the export that opened the window receives the failure.
        falha_ = std::current_exception();
        // The zero timer closes the dialog once control is back in the event loop, not from inside
        // FormShow. After a run without failure nothing here closes it, so the rows stay on
        // screen.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TF_ConsultaClienteSefazMultiSelecao::FormDestroy() {
    TF_Single_Form5::FormDestroy();
}

void TF_ConsultaClienteSefazMultiSelecao::gerenciaConsultaClienteSefaz() {
    if (!consulta_.existePedidoParaConsulta())
        return; // nothing to check: no window and nothing written
    shell::interacao().showModal(this);
    if (falha_)
        std::rethrow_exception(std::exchange(falha_, nullptr));
}

void TF_ConsultaClienteSefazMultiSelecao::consultarDadosSefaz() {
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // the grid would resume before the run.
    const GridSuspenso suspenso(gridPedidos_);
    consulta_.consultarDadosSefaz();
}

void TF_ConsultaClienteSefazMultiSelecao::limparConsulta() {
    memPedidos->close();
    memPedidos->openEmpty(kCamposResultado);
    barraProgressoConsulta->setValue(0);
    lblConsultandoPedido->clear();
}

// The situation and the blocked flag are words of the interface.
void TF_ConsultaClienteSefazMultiSelecao::adicionarResultado(
    const registration::ResultadoConsulta& linha) {
    // COR is stored untranslated because the row colour rule compares it with fixed words.
    memPedidos->appendRow({{"PEDIDO", linha.pedido.toDouble()},
                           {"CLIENTE", linha.cliente},
                           {"SITUACAO", shell::traduzir(linha.situacao)},
                           {"BLOQUEADO", shell::traduzir(linha.bloqueado)},
                           {"COR", linha.cor}});
    // The index of the row just added: with three rows it is 2.
    cxGridConsulta->widenToFit(memPedidos->recordCount() - 1);
}

// An empty colour gives an invalid QColor, meaning no colour is chosen. The comparison is
// case-sensitive after trimming: " Red " gives red, while "red" falls to black.
QColor TF_ConsultaClienteSefazMultiSelecao::cxGridConsultaViewCustomDrawCell(int row) const {
    const QString cor = memPedidos->value(row, "COR").toString().trimmed();
    if (cor.isEmpty())
        return {};
    if (cor == "Green")
        return Qt::darkGreen;
    return cor == "Red" ? QColor(Qt::red) : QColor(Qt::black);
}
