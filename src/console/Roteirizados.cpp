/*
 * Reads the manifests and orders of one returned-route record into datasets, writes its answer
 * file to a folder and undoes the record. The two detail lists share one opening routine and
 * differ only in their SQL. The undo asks first, calls the host's package, and then judges the
 * outcome by whether the record is still in the table.
 */
#include "console/Roteirizados.h"

#include "console/ConsultasConsole.h"
#include "console/LayoutRoteirizador.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/ArquivoComum.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"
#include "shell/Textos.h"

#include <QDir>
#include <QFile>

namespace console {

namespace {

// Closes first so that an open dataset can be reused for another record, and sets the parameter
// after the SQL that names it. The statement must contain :ID_RETORNO_ROTEIRIZADOR.
void abrirDoRetorno(db::Dataset& dataset, const QString& sql, qint64 idRetorno) {
    dataset.close();
    dataset.setSql(sql);
    dataset.setParam("ID_RETORNO_ROTEIRIZADOR", idRetorno);
    dataset.open();
}

// COUNT gives a row even when nothing matches, so an absent record reads as 0.
bool retornoExiste(qint64 idRetorno) {
    return db::scalar("SELECT COUNT(*) FROM KORVA_VEN.RETORNO_ROTEIRIZADOR "
                      "WHERE ID_RETORNO_ROTEIRIZADOR = :id",
                      {{"id", idRetorno}})
               .toInt() > 0;
}

// The host's package decides; whatever the call raises, the record's presence tells.
void chamarDesfazer(qint64 idRetorno) {
    try {
        db::Query desfazer(db::Connection::dataBase().dialect().callProgram(
            "KORVA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS",
            {{"p_id_retorno_roteirizador", ":p_id_retorno_roteirizador"}}));
        desfazer.bind("p_id_retorno_roteirizador", idRetorno).exec();
    } catch (const std::exception&) {
    }
}

} // namespace

// The join yields a row per order and GROUP BY folds these into one per manifest, so a column
// added to the SELECT must be added to the grouping as well. Vehicle, owner and model are LEFT
// JOINs: a manifest without a vehicle still shows.
QString sqlRomaneiosRetorno() {
    return "SELECT P.SEQUENCIAL_ROMANEIO, RO.DATA_SAIDA, RO.HORA_SAIDA, E.NUMERO_PLACA, "
           "M.DESCRICAO MODELO, PR.DESCRICAO PROPRIETARIO, RO.ID_INTEGRACAO_RAVEX "
           "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
           "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
           "JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
           "LEFT JOIN KORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO "
           "LEFT JOIN KORVA_FRO.PROPRIETARIO PR "
           "ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO "
           "LEFT JOIN KORVA_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO "
           "WHERE R.ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR "
           "GROUP BY P.SEQUENCIAL_ROMANEIO, RO.DATA_SAIDA, RO.HORA_SAIDA, E.NUMERO_PLACA, "
           "M.DESCRICAO, PR.DESCRICAO, RO.ID_INTEGRACAO_RAVEX "
           "ORDER BY P.SEQUENCIAL_ROMANEIO";
}

// Orders not yet in a manifest are listed too, since ROMANEIO is not joined. The client shown is
// CODIGO_CLIENTE, even when the order has a separate consignee.
QString sqlPedidosRetorno() {
    return "SELECT P.SEQUENCIAL_PEDIDO, P.DATA_EMISSAO, C.RAZAO_SOCIAL, P.VALOR, "
           "P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO, P.ID_INTEGRACAO_RAVEX "
           "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
           "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
           "JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
           "WHERE R.ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR "
           "ORDER BY P.SEQUENCIAL_PEDIDO";
}

void abrirRomaneiosRetorno(db::Dataset& romaneios, qint64 idRetorno) {
    abrirDoRetorno(romaneios, sqlRomaneiosRetorno(), idRetorno);
}

void abrirPedidosRetorno(db::Dataset& pedidos, qint64 idRetorno) {
    abrirDoRetorno(pedidos, sqlPedidosRetorno(), idRetorno);
}

bool mostraIdRavex(int layout) {
    return layout == LayoutRavex;
}

void abrirRetorno(db::Dataset& retorno, int empresa, qint64 idRetorno) {
    retorno.close();
    // The condition is glued to kSelectRetornos, which therefore has to end in white space, carry
    // no WHERE of its own and call its table R.
    retorno.setSql(QString(kSelectRetornos) +
                   "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                   "AND R.ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR");
    retorno.setParam("CODIGO_EMPRESA", double(empresa));
    retorno.setParam("ID_RETORNO_ROTEIRIZADOR", idRetorno);
    retorno.open();
}

QString nomeArquivoSeguro(const QString& nomeArmazenado) {
    // Backslashes become slashes before the cut, so "C:\temp\ret.txt" gives "ret.txt"; a name
    // ending in a separator gives an empty part and falls to the default below. Trimming comes
    // last, so blanks around ".." do not hide it from the next test.
    QString nome = QString(nomeArmazenado).replace('\\', '/').section('/', -1).trimmed();
    if (nome.isEmpty() || nome == "." || nome == "..")
        return QStringLiteral("retorno");
    return nome;
}

QString gravarArquivoRetorno(const QByteArray& bytes, const QString& nomeArmazenado,
                             const QString& pasta) {
    // Only the last part of the stored name is joined to `pasta`, so the file lands directly in
    // that folder.
    const QString caminho = QDir(pasta).filePath(nomeArquivoSeguro(nomeArmazenado));
    shell::gravarArquivoComum(caminho, bytes);
    return caminho;
}

ResultadoDesfazer desfazerRoteirizado(qint64 idRetorno, int layout,
                                      const std::function<void()>& reabrir) {
    shell::Interacao& ui = shell::interacao();
    if (!ui.confirm(shell::tr("Deseja desfazer a rota importada pelo sistema?")))
        return ResultadoDesfazer::NaoConfirmado;
    // The refusal comes after the question but before the call, so a Ravex record is left
    // untouched.
    if (layout == LayoutRavex) {
        ui.information(shell::tr("Processo desfazer rota Ravex não permitido."));
        return ResultadoDesfazer::RavexRecusado;
    }
    chamarDesfazer(idRetorno);
    // Calling an empty std::function would throw, and the default argument is empty. The list is
    // read again before the message, so the person sees the new state behind it.
    if (reabrir)
        reabrir();
    // chamarDesfazer() reports nothing, so the table is asked. A record that was already gone
    // before the call also counts as undone.
    if (retornoExiste(idRetorno)) {
        ui.information(shell::tr(
            "A rota não pode ser desfeita, verifique o motivo no campo inconsistências."));
        return ResultadoDesfazer::Recusado;
    }
    ui.information(shell::tr("Processo desfazer rota concluído."));
    return ResultadoDesfazer::Desfeito;
}

} // namespace console
