#include "console/ui/U_RoteirizadosDetalhes.h"

#include "console/FolhaRomaneio.h"
#include "console/Roteirizados.h"
#include "console/ui/ControlesConsole.h"
#include "console/ui/MapaRotaWidget.h"
#include "db/Dataset.h"
#include "historico/ui/AcaoHistorico.h"
#include "mapa/Folha.h"
#include "shell/Guard.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using widgets::GridColumn;

namespace {

// Serves both as the field list of the empty detail dataset and as the list of values copied into
// it. A new column in the lower grid has to be added here too, or its field will not be in the
// dataset.
const QStringList kCamposPedidos{
    "SEQUENCIAL_PEDIDO",  "DATA_EMISSAO",        "RAZAO_SOCIAL",       "VALOR",
    "ORDEM_CARREGAMENTO", "SEQUENCIAL_ROMANEIO", "ID_INTEGRACAO_RAVEX"};

// The rows of the record's orders that belong to one manifest, in their order.
void pedidosDoRomaneio(const db::Dataset& pedidos, const QVariant& romaneio, db::Dataset& destino) {
    // Reopening empty drops the rows of the previous manifest, so a selection without orders
    // leaves an empty grid.
    destino.openEmpty(kCamposPedidos);
    for (int row = 0; row < pedidos.recordCount(); ++row) {
        // An invalid romaneio means that no row is selected and matches nothing. Without this test
        // it would convert to 0 and match orders whose manifest number is missing or 0.
        if (!romaneio.isValid() ||
            pedidos.value(row, "SEQUENCIAL_ROMANEIO").toLongLong() != romaneio.toLongLong())
            continue;
        QVariantMap valores;
        for (const QString& campo : kCamposPedidos)
            valores[campo] = pedidos.value(row, campo);
        destino.appendRow(valores);
    }
}

} // namespace

TF_RoteirizadosDetalhes::TF_RoteirizadosDetalhes(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName("F_RoteirizadosDetalhes");
    setWindowTitle("Pedidos Detalhes");
    setWindowState(windowState() | Qt::WindowMaximized);
    qryRomaneios = console::ui::conjunto(this, "qryRomaneios");
    qryPedidos = console::ui::conjunto(this, "qryPedidos");
    qryPedidosRomaneio = console::ui::conjunto(this, "qryPedidosRomaneio");
    lblRetorno = console::ui::rotulo(this, "lblRetorno", QString());
    cxGridPedidos = console::ui::grade(
        this, "cxGridPedidos", qryRomaneios,
        {GridColumn::of("SEQUENCIAL_ROMANEIO", "Romaneio"),
         GridColumn::of("ID_INTEGRACAO_RAVEX", "ID Ravex"),
         GridColumn::of("DATA_SAIDA", "Data Saída", "dd/mm/yyyy"),
         GridColumn::of("HORA_SAIDA", "Hora Saída"), GridColumn::of("NUMERO_PLACA", "Placa"),
         GridColumn::of("MODELO", "Modelo"), GridColumn::of("PROPRIETARIO", "Proprietário")});
    cxGridPedidosLevel2 = console::ui::grade(
        this, "cxGridPedidosLevel2", qryPedidosRomaneio,
        {GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
         GridColumn::of("ID_INTEGRACAO_RAVEX", "ID Ravex"),
         GridColumn::of("DATA_EMISSAO", "Emissão", "dd/mm/yyyy"),
         GridColumn::of("RAZAO_SOCIAL", "Cliente"), GridColumn::of("VALOR", "Valor", "##,##0.00"),
         GridColumn::of("ORDEM_CARREGAMENTO", "Ordem"), GridColumn::hidden("SEQUENCIAL_ROMANEIO")});
    for (widgets::DataGrid* grid : {cxGridPedidos, cxGridPedidosLevel2})
        grid->setColumnsFitToWidth(true);
    mapaRota = new MapaRotaWidget(this);
    mapaRota->setObjectName("mapaRota");
    btnImprimirFolha = console::ui::botao(this, "btnImprimirFolha", "Imprimir folha",
                                          "Folha do motorista do romaneio selecionado");

    auto* grades = new QSplitter(Qt::Vertical);
    grades->addWidget(cxGridPedidos);
    grades->addWidget(cxGridPedidosLevel2);
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(mapaRota);
    // The grids and the map share the width half and half.
    auto* divisao = new QSplitter(Qt::Horizontal);
    divisao->addWidget(grades);
    divisao->addWidget(rolagem);
    divisao->setStretchFactor(0, 1);
    divisao->setStretchFactor(1, 1);
    divisao->setSizes({1, 1}); // whatever the panes' own sizes ask for
    auto* topo = new QHBoxLayout;
    topo->addWidget(lblRetorno, 1);
    topo->addWidget(btnImprimirFolha);
    conteudo()->addLayout(topo);
    conteudo()->addWidget(divisao, 1);
    connect(cxGridPedidos, &widgets::DataGrid::currentRowChanged, this,
            shell::guard(this, &TF_RoteirizadosDetalhes::romaneioSelecionado));
    connect(historico::ui::acaoHistoricoPedido(cxGridPedidosLevel2), &QAction::triggered, this,
            shell::guard(this, &TF_RoteirizadosDetalhes::cxGridPedidosLevel2HistoricoClick));
    connect(btnImprimirFolha, &QToolButton::clicked, this,
            shell::guard(this, &TF_RoteirizadosDetalhes::btnImprimirFolhaClick));
    FormCreate();
}

void TF_RoteirizadosDetalhes::cxGridPedidosLevel2HistoricoClick() {
    historico::ui::mostrarHistoricoPedido(this, historico::ui::pedidoDaLinha(cxGridPedidosLevel2));
}

void TF_RoteirizadosDetalhes::FormShow() {
    TF_Single_Form5::FormShow();
    const qint64 id = dsrRetorno ? dsrRetorno->field("ID_RETORNO_ROTEIRIZADOR").toLongLong() : 0;
    idRetorno_ = id;
    lblRetorno->setText(shell::tr("Retorno: ") + QString::number(id));
    console::abrirPedidosRetorno(*qryPedidos, id);
    console::abrirRomaneiosRetorno(*qryRomaneios, id);
    mapas_ = console::lerMapasRetorno(id);
    const bool ravex = console::mostraIdRavex(vLayoutExportacao);
    cxGridPedidos->setColumnVisible("ID_INTEGRACAO_RAVEX", ravex);
    cxGridPedidosLevel2->setColumnVisible("ID_INTEGRACAO_RAVEX", ravex);
    cxGridPedidos->setCurrentRow(0);
    romaneioSelecionado();
}

void TF_RoteirizadosDetalhes::romaneioSelecionado() {
    const int row = cxGridPedidos->currentRow();
    const QVariant romaneio =
        row >= 0 ? qryRomaneios->value(row, "SEQUENCIAL_ROMANEIO") : QVariant();
    pedidosDoRomaneio(*qryPedidos, romaneio, *qryPedidosRomaneio);
    const mapa::MapaRomaneio* mapa = nullptr;
    for (const mapa::MapaRomaneio& m : mapas_)
        if (romaneio.isValid() && m.romaneio == romaneio.toLongLong())
            mapa = &m;
    mapaRota->mostrar(mapa);
    btnImprimirFolha->setEnabled(mapa != nullptr);
}

void TF_RoteirizadosDetalhes::btnImprimirFolhaClick() {
    const int row = cxGridPedidos->currentRow();
    if (row < 0)
        return;
    const qint64 romaneio = qryRomaneios->value(row, "SEQUENCIAL_ROMANEIO").toLongLong();
    const QVector<mapa::FolhaRomaneio> folhas = console::lerFolhasRetorno(idRetorno_, romaneio);
    if (folhas.isEmpty())
        return;
    auto impressora = std::make_shared<QPrinter>(QPrinter::HighResolution);
    impressora->setPageLayout(mapa::paginaDaFolha());
    auto* previa = new QPrintPreviewDialog(impressora.get(), this);
    previa->setObjectName("previaFolha");
    previa->setWindowTitle(shell::tr("Folha do motorista - Romaneio %1").arg(romaneio));
    previa->setAttribute(Qt::WA_DeleteOnClose);
    const mapa::ServidorTiles servidor = mapa::servidorConfigurado();
    // The preview repaints on every zoom: its tiles come from the cache, asked here once.
    mapa::carregarTilesDasFolhas(folhas, servidor, impressora->pageLayout());
    connect(previa, &QPrintPreviewDialog::paintRequested, previa,
            [folhas, servidor, impressora](QPrinter* destino) {
                mapa::imprimirFolhas(*destino, folhas, servidor);
            });
    previa->showMaximized();
}
