// KORVA_VEN.PKG_ROMANEIO on SQLite: renumbering a manifest's orders and undoing a returned
// route. The same rules as the PL/pgSQL package in host/schema/postgres.sql.
#include "devdb/SqliteFunctions.h"

#include <QStringList>

namespace devdb::sqlite {

namespace {

// Loading order of an order: its own, else the one its latest returned route gave it.
const char* const kOrdemAtual =
    "COALESCE(P.ORDEM_CARREGAMENTO, (SELECT R.ORDEM_CARREGAMENTO "
    "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "ORDER BY R.ID_RETORNO_ROTEIRIZADOR_PEDIDO DESC LIMIT 1))";

QVariantList manifestsOf(const Handle& db, const QVariant& idRetorno) {
    QVariantList manifests;
    for (const QVariantList& row : db.rows(
             "SELECT DISTINCT P.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
             "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
             "WHERE R.ID_RETORNO_ROTEIRIZADOR = ?1 AND P.SEQUENCIAL_ROMANEIO IS NOT NULL "
             "ORDER BY P.SEQUENCIAL_ROMANEIO",
             {idRetorno}))
        manifests << row.value(0);
    return manifests;
}

QStringList expeditedAmong(const Handle& db, const QVariantList& manifests) {
    QStringList expedited;
    for (const QVariant& manifest : manifests)
        if (db.value("SELECT 1 FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1 "
                     "AND EXPEDIDO = 1",
                     {manifest})
                .isValid())
            expedited << manifest.toString();
    return expedited;
}

void releaseManifest(const Handle& db, const QVariant& manifest) {
    db.exec("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL, "
            "USUARIO_INCLUSAO_ROMANEIO = NULL, DATA_INCLUSAO_ROMANEIO = NULL, "
            "ROTA_MONITORAMENTO_ID = NULL, ROTA_MONITORAMENTO_CODIGO = NULL, "
            "ROTA_MONITORAMENTO_POI = NULL WHERE SEQUENCIAL_ROMANEIO = ?1",
            {manifest});
    db.exec("DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_ROMANEIO = ?1",
            {manifest});
    db.exec("DELETE FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1", {manifest});
}

QVariant ajustaSequenciaPedidos(Call& call) {
    const QVariant manifest = call.arg(0);
    call.db.atomically([&] {
        const QString order = kOrdemAtual;
        const auto orders = call.db.rows(
            "SELECT P.SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = ?1 "
            "ORDER BY " +
                order + " IS NULL, " + order + ", P.SEQUENCIAL_PEDIDO",
            {manifest});
        int position = 0;
        for (const QVariantList& row : orders)
            call.db.exec("UPDATE KORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = ?1 "
                         "WHERE SEQUENCIAL_PEDIDO = ?2",
                         {++position, row.value(0)});
    });
    return {};
}

QVariant desfazerRoteirizados(Call& call) {
    const QVariant id = call.arg(0);
    call.db.atomically([&] {
        const QVariantList manifests = manifestsOf(call.db, id);
        const QStringList expedited = expeditedAmong(call.db, manifests);
        if (!expedited.isEmpty()) {
            call.db.exec(
                "UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR SET INCONSISTENCIAS = ?1 "
                "WHERE ID_RETORNO_ROTEIRIZADOR = ?2",
                {"Rota não pode ser desfeita: romaneio já expedido (" + expedited.join(", ") + ").",
                 id});
            return;
        }
        for (const QVariant& manifest : manifests)
            releaseManifest(call.db, manifest);
        call.db.exec("DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO "
                     "WHERE ID_RETORNO_ROTEIRIZADOR = ?1",
                     {id});
        call.db.exec(
            "DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR WHERE ID_RETORNO_ROTEIRIZADOR = ?1", {id});
    });
    return {};
}

} // namespace

std::vector<FunctionDef> romaneioFunctions() {
    return {
        {"KORVA_VEN_PKG_ROMANEIO_AJUSTA_SEQUENCIA_PEDIDOS", 1, Effect::Writing,
         ajustaSequenciaPedidos},
        {"KORVA_VEN_PKG_ROMANEIO_DESFAZER_ROTEIRIZADOS", 1, Effect::Writing, desfazerRoteirizados},
    };
}

} // namespace devdb::sqlite
