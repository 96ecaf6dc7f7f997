#include "export/TurnoExportacao.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/JsonKeyList.h"
#include "db/Query.h"
#include "export/ExportacaoPedidos.h"
#include "shell/QueryHelpers.h"

#include <QSet>

namespace exportacao {

namespace {

// The class of the advisory locks of the export runs ("KE").
constexpr int kTravaExportacao = 0x4B45;
// The key list of the marked orders, which every run clears first.
constexpr int kChaveExportacao = 1;

// Looks only at the rows shown, so a marked order hidden from the grid is not counted.
QList<int> linhasMarcadas(const EntradaExportacao& e) {
    QList<int> linhas;
    for (const int linha : e.linhasVisiveis)
        if (e.pedidos->value(linha, "SELECIONADO").toInt() == 1)
            linhas << linha;
    return linhas;
}

// Which of the orders have an integration record, in one statement.
QSet<qint64> comRegistro(const QList<qint64>& pedidos) {
    db::JsonKeyList numeros("p");
    for (const qint64 pedido : pedidos)
        numeros.append(pedido);
    const db::Dialect& d = db::Connection::dataBase().dialect();
    db::Dataset q; // one round trip to a server
    q.setSql("SELECT PIN.SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO_INTEGRACAO PIN "
             "WHERE PIN.SEQUENCIAL_PEDIDO IN (SELECT k.p FROM " +
             d.jsonRows(":PEDIDOS", "k", {{"p", "bigint"}}) + ")");
    q.setParam("PEDIDOS", numeros.text());
    q.open();
    QSet<qint64> enviados;
    for (int linha = 0; linha < q.recordCount(); ++linha)
        enviados.insert(q.value(linha, 0).toLongLong());
    return enviados;
}

} // namespace

TurnoExportacao::TurnoExportacao(int empresa) : empresa_(empresa) {
    db::Connection& conexao = db::Connection::dataBase();
    const QString trava = conexao.dialect().sessionLock(kTravaExportacao, ":e");
    // An empty statement means that the dialect has no session lock, and the transaction below
    // takes its place.
    if (!trava.isEmpty()) {
        db::execute(trava, {{"e", empresa}});
        // Leaves transacao_ empty, which is how the destructor knows that there is a lock to
        // release.
        return;
    }
    transacao_.emplace(conexao);
    shell::LimpaClausulaIn(kChaveExportacao); // the first write takes the writer lock
}

TurnoExportacao::~TurnoExportacao() {
    // An exception leaving a destructor would end the program, so none may get out of here.
    try {
        if (transacao_)
            transacao_->commit();
        else
            db::execute(db::Connection::dataBase().dialect().sessionUnlock(kTravaExportacao, ":e"),
                        {{"e", empresa_}});
    } catch (...) {
        // The connection is gone: its locks went with it.
    }
}

QList<qint64> desmarcarJaEnviados(const EntradaExportacao& e) {
    const QList<int> linhas = linhasMarcadas(e);
    QList<qint64> pedidos;
    for (const int linha : linhas)
        pedidos << e.pedidos->value(linha, "SEQUENCIAL_PEDIDO").toLongLong();
    if (pedidos.isEmpty())
        return {};
    const QSet<qint64> enviados = comRegistro(pedidos);
    QList<qint64> desmarcados;
    // Both lists were filled in the same order, so one index serves the row and its order number.
    // Walking them, and not the set, keeps the result in list order.
    for (int i = 0; i < linhas.size(); ++i)
        if (enviados.contains(pedidos[i])) {
            e.pedidos->setValue(linhas[i], "SELECIONADO", 0);
            desmarcados << pedidos[i];
        }
    return desmarcados;
}

bool restamMarcados(const EntradaExportacao& e) {
    return !linhasMarcadas(e).isEmpty();
}

} // namespace exportacao
