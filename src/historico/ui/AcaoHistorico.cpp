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

// The history `abrir` reads of record `numero`, in its window under "`titulo` numero".
void mostrar(QWidget* dono, const QString& titulo, qint64 numero,
             void (*abrir)(db::Dataset&, qint64)) {
    if (numero <= 0)
        return;
    db::Dataset historico;
    abrir(historico, numero);
    TF_Historico janela(historico, titulo + u' ' + QString::number(numero), dono);
    shell::interacao().showModal(&janela);
}

} // namespace

void mostrarHistoricoPedido(QWidget* dono, qint64 pedido) {
    mostrar(dono, shell::tr("Histórico do pedido"), pedido, abrirHistoricoPedido);
}

void mostrarHistoricoRomaneio(QWidget* dono, qint64 romaneio) {
    mostrar(dono, shell::tr("Histórico do romaneio"), romaneio, abrirHistoricoRomaneio);
}

} // namespace historico::ui
