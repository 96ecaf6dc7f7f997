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

// The record's own manifests: those that carry its id, and one made before manifests carried
// their record's number when one of the record's orders is on it.
QVariantList manifestsOf(const Handle& db, const QVariant& idRetorno) {
    QVariantList manifests;
    for (const QVariantList& row : db.rows(
             "SELECT RO.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO RO "
             "WHERE RO.ID_RETORNO_ROTEIRIZADOR = ?1 OR (RO.ID_RETORNO_ROTEIRIZADOR IS NULL AND "
             "RO.SEQUENCIAL_ROMANEIO IN (SELECT P.SEQUENCIAL_ROMANEIO "
             "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R JOIN KORVA_VEN.PEDIDO P "
             "ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO WHERE R.ID_RETORNO_ROTEIRIZADOR = ?1)) "
             "ORDER BY RO.SEQUENCIAL_ROMANEIO",
             {idRetorno}))
        manifests << row.value(0);
    return manifests;
}

// What keeps a manifest from being undone, each with the condition on its row RO.
const struct {
    const char* motivo;
    const char* condicao;
} kEmUso[] = {
    {"romaneio já expedido", "RO.EXPEDIDO = 1"},
    {"romaneio com nota fiscal de saída ativa",
     "EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA N "
     "WHERE N.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO AND COALESCE(N.SITUACAO, 'A') <> 'C')"},
    {"romaneio em monitoramento de viagem",
     "(COALESCE(RO.STATUS_MONITORAMENTO, 0) IN (1, 2) "
     "OR COALESCE(RO.ID_VIAGEM_MONITORAMENTO, '') <> '' "
     "OR (RO.ID_VIAGEM_TRAFEGUS IS NOT NULL AND COALESCE(RO.STATUS_MONITORAMENTO, 0) <> 3) "
     "OR (RO.ID_VIAGEM_TRAFEGUS IS NULL AND RO.STATUS_MONITORAMENTO = 3))"},
};

// "romaneio já expedido (10, 12)" for each use some of the manifests are in.
QStringList motivosEmUso(const Handle& db, const QVariantList& manifests) {
    QStringList motivos;
    for (const auto& uso : kEmUso) {
        QStringList emUso;
        for (const QVariant& manifest : manifests)
            if (db.value(QString("SELECT 1 FROM KORVA_VEN.ROMANEIO RO "
                                 "WHERE RO.SEQUENCIAL_ROMANEIO = ?1 AND %1")
                             .arg(uso.condicao),
                         {manifest})
                    .isValid())
                emUso << manifest.toString();
        if (!emUso.isEmpty())
            motivos << QString::fromUtf8(uso.motivo) + " (" + emUso.join(", ") + ")";
    }
    return motivos;
}

// Frees the manifest's orders and deletes it with its stored inconsistencies and expense
// postings.
void releaseManifest(const Handle& db, const QVariant& manifest) {
    db.exec("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL, "
            "USUARIO_INCLUSAO_ROMANEIO = NULL, DATA_INCLUSAO_ROMANEIO = NULL, "
            "ROTA_MONITORAMENTO_ID = NULL, ROTA_MONITORAMENTO_CODIGO = NULL, "
            "ROTA_MONITORAMENTO_POI = NULL WHERE SEQUENCIAL_ROMANEIO = ?1",
            {manifest});
    db.exec("DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_ROMANEIO = ?1",
            {manifest});
    db.exec("DELETE FROM KORVA_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE IN "
            "(SELECT SEQUENCIAL_CONTROLE FROM KORVA_FRO.LANCAMENTO_DESPESA "
            "WHERE SEQUENCIAL_ROMANEIO = ?1)",
            {manifest});
    db.exec("DELETE FROM KORVA_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = ?1", {manifest});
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
        const QStringList motivos = motivosEmUso(call.db, manifests);
        if (!motivos.isEmpty()) {
            call.db.exec("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR SET INCONSISTENCIAS = ?1 "
                         "WHERE ID_RETORNO_ROTEIRIZADOR = ?2",
                         {"Rota não pode ser desfeita: " + motivos.join("; ") + ".", id});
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
