#include "historico/ui/AcaoHistorico.h"

#include "db/Dataset.h"
#include "historico/Historico.h"
#include "historico/ui/U_Historico.h"
#include "shell/Interacao.h"
#include "shell/Textos.h"
#include "widgets/DataGrid.h"
#include "widgets/GridView.h"

#include <QAction>

namespace historico::ui {

QAction* acaoHistoricoPedido(widgets::DataGrid* grade) {
    auto* acao = new QAction(QStringLiteral("Histórico do pedido"), grade->view());
    acao->setObjectName(QStringLiteral("acaoHistoricoPedido"));
    acao->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grade->view()->addAction(acao);
    grade->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    return acao;
}

qint64 pedidoDaLinha(const widgets::DataGrid* grade) {
    const int linha = grade->currentRow();
    return linha < 0 ? 0 : grade->value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
}

namespace {

void mostrar(QWidget* dono, const QString& titulo, db::Dataset& historico) {
    TF_Historico janela(historico, titulo, dono);
    shell::interacao().showModal(&janela);
}

} // namespace

void mostrarHistoricoPedido(QWidget* dono, qint64 pedido) {
    if (pedido <= 0)
        return;
    db::Dataset historico;
    abrirHistoricoPedido(historico, pedido);
    mostrar(dono, shell::tr("Histórico do pedido") + u' ' + QString::number(pedido), historico);
}

void mostrarHistoricoRomaneio(QWidget* dono, qint64 romaneio) {
    if (romaneio <= 0)
        return;
    db::Dataset historico;
    abrirHistoricoRomaneio(historico, romaneio);
    mostrar(dono, shell::tr("Histórico do romaneio") + u' ' + QString::number(romaneio), historico);
}

} // namespace historico::ui
