// The console's "Roteirizados" tab: the details of a returned route, its undo, and the stored
// answer file opened with the desktop's program.
#include "console/Roteirizados.h"
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "console/ui/U_RoteirizadosDetalhes.h"
#include "db/Dataset.h"
#include "shell/Guard.h"
#include "shell/Interacao.h"
#include "widgets/DataGrid.h"

#include <QDesktopServices>
#include <QDir>
#include <QToolButton>
#include <QUrl>

namespace {

// True only when the list has a current record to read; the handlers test it before using field().
bool temLinha(const db::Dataset* retornos) {
    return retornos && retornos->isOpen() && !retornos->isEmpty() && !retornos->eof();
}

// Empty bytes stand both for no current row and for a row without a stored file, so callers need a
// single test.
QByteArray arquivoDaLinha(const db::Dataset* retornos) {
    return temLinha(retornos) ? retornos->field("ARQUIVO").toByteArray() : QByteArray();
}

} // namespace

void TF_IntegracaoPedidosRoteirizacao::ligarEventosRoteirizados() {
    using F = TF_IntegracaoPedidosRoteirizacao;
    connect(btnDetalhesRota, &QToolButton::clicked, this,
            shell::guard(this, &F::btnDetalhesRotaClick));
    connect(btnExcluirRota, &QToolButton::clicked, this,
            shell::guard(this, &F::btnExcluirRotaClick));
    connect(btnVisualizarArq, &QToolButton::clicked, this,
            shell::guard(this, &F::btnVisualizarArqClick));
    // Both signals lead to the same handler: one covers a list that was just reopened, the other a
    // move within it.
    connect(qryRetorno, &db::Dataset::opened, this,
            shell::guard(this, &F::cxGridRotaDBTableView1CustomDrawCell));
    connect(cxGridRota, &widgets::DataGrid::currentRowChanged, this,
            shell::guard(this, &F::cxGridRotaDBTableView1CustomDrawCell));
    btnVisualizarArq->setEnabled(false);
}

// Paints nothing: it enables the file button only while the current row holds a stored answer.
void TF_IntegracaoPedidosRoteirizacao::cxGridRotaDBTableView1CustomDrawCell() {
    btnVisualizarArq->setEnabled(!arquivoDaLinha(qryRetorno).isEmpty());
}

void TF_IntegracaoPedidosRoteirizacao::btnDetalhesRotaClick() {
    if (!temLinha(qryRetorno))
        return;
    // The list and layout are set before showModal because the window reads them in its FormShow.
    F_RoteirizadosDetalhes->dsrRetorno = qryRetorno;
    F_RoteirizadosDetalhes->vLayoutExportacao = layoutExportacao();
    shell::interacao().showModal(F_RoteirizadosDetalhes);
}

void TF_IntegracaoPedidosRoteirizacao::btnExcluirRotaClick() {
    if (!temLinha(qryRetorno))
        return;
    // The id is copied before the undo, since the callback reopens the list and the current row
    // may then be another one.
    const qint64 id = qryRetorno->field("ID_RETORNO_ROTEIRIZADOR").toLongLong();
    // The list is read again before the outcome is told, so that a refused record shows its
    // reason behind the message.
    console::desfazerRoteirizado(id, layoutExportacao(), [this] { reabrirRetornos(); });
}

void TF_IntegracaoPedidosRoteirizacao::btnVisualizarArqClick() {
    const QByteArray bytes = arquivoDaLinha(qryRetorno);
    if (bytes.isEmpty())
        return;
    // The stored bytes are first written to the temporary folder, because the desktop's program
    // opens a file and not a database field. fromLocalFile then turns the path into a proper file
    // URL.
    const QString caminho = console::gravarArquivoRetorno(
        bytes, qryRetorno->field("NOME_ARQUIVO").toString(), QDir::tempPath());
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
