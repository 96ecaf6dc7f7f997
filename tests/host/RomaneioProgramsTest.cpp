// KORVA_VEN.PKG_ROMANEIO: renumbering a manifest's orders and undoing a returned route.
#include "HostFixture.h"

#include <QDateTime>

namespace {

class RomaneioPrograms : public HostFixture {
  protected:
    void manifest(int number, int expedited = 0) {
        insert("KORVA_VEN.ROMANEIO",
               {{"SEQUENCIAL_ROMANEIO", number}, {"CODIGO_EMPRESA", 1}, {"EXPEDIDO", expedited}});
    }
    void order(int number, const QVariant& manifest, const QVariant& loading = {}) {
        insert("KORVA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", number},
                                    {"CODIGO_EMPRESA", 1},
                                    {"CODIGO_CLIENTE", 100},
                                    {"SEQUENCIAL_ROMANEIO", manifest},
                                    {"ORDEM_CARREGAMENTO", loading},
                                    {"USUARIO_INCLUSAO_ROMANEIO", "KORVA"},
                                    {"DATA_INCLUSAO_ROMANEIO", QDateTime::currentDateTime()}});
    }
    void record(int id) {
        insert("KORVA_VEN.RETORNO_ROTEIRIZADOR", {{"ID_RETORNO_ROTEIRIZADOR", id},
                                                  {"CODIGO_EMPRESA", 1},
                                                  {"DATA_IMPORTACAO", QDateTime::currentDateTime()},
                                                  {"SITUACAO", "F"}});
    }
    void returnedOrder(int id, int record, int order, const QVariant& loading) {
        insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", {{"ID_RETORNO_ROTEIRIZADOR_PEDIDO", id},
                                                         {"ID_RETORNO_ROTEIRIZADOR", record},
                                                         {"CODIGO_EMPRESA", 1},
                                                         {"SEQUENCIAL_PEDIDO", order},
                                                         {"ORDEM_CARREGAMENTO", loading}});
    }
    QString loadingOrders(int manifestNumber) {
        db::Query query("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM KORVA_VEN.PEDIDO "
                        "WHERE SEQUENCIAL_ROMANEIO = :r ORDER BY SEQUENCIAL_PEDIDO");
        query.bind("r", manifestNumber).exec();
        QStringList pairs;
        while (query.next())
            pairs << query.value(0).toString() + ":" + query.value(1).toString();
        return pairs.join(" ");
    }
    void undo(int id) {
        call("KORVA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS", {{"p_id_retorno_roteirizador", id}});
    }
    // Rows of every table the undo touches, as one text.
    QString snapshot() {
        return QString("%1/%2/%3/%4/%5")
            .arg(count("KORVA_VEN.ROMANEIO"))
            .arg(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"))
            .arg(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"))
            .arg(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"))
            .arg(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"));
    }
};

TEST_P(RomaneioPrograms, RenumberingKeepsThePresentOrder) {
    manifest(1);
    manifest(2);
    order(11, 1, 30);
    order(12, 1, 10);
    order(13, 1); // loading order from its returned route
    order(14, 1); // none at all: last
    order(15, 2, 7);
    record(1);
    returnedOrder(1, 1, 13, 20);
    returnedOrder(2, 1, 13, 40); // an older import's row of the same order loses
    db::execute("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO SET ID_RETORNO_ROTEIRIZADOR_PEDIDO "
                "= 9 WHERE ORDEM_CARREGAMENTO = 20");
    call("KORVA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS", {{"p_sequencial_romaneio", 1}});
    EXPECT_EQ(loadingOrders(1), "11:3 12:1 13:2 14:4");
    EXPECT_EQ(loadingOrders(2), "15:7");
    call("KORVA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS", {{"p_sequencial_romaneio", 1}});
    EXPECT_EQ(loadingOrders(1), "11:3 12:1 13:2 14:4");
}

TEST_P(RomaneioPrograms, UndoRemovesTheRouteAndFreesItsOrders) {
    manifest(1);
    manifest(2);
    manifest(3); // another route's manifest stays
    order(11, 1, 1);
    order(12, 2, 1);
    order(13, 3, 1);
    record(5);
    record(6);
    returnedOrder(1, 5, 11, 1);
    returnedOrder(2, 5, 12, 1);
    returnedOrder(3, 6, 13, 1);
    insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
           {{"ID_INCONSISTENCIA", 1}, {"SEQUENCIAL_ROMANEIO", 2}, {"SEQUENCIAL_PEDIDO", 99}});
    undo(5);
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 1);
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 1);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1);
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"), 0);
    EXPECT_EQ(count("KORVA_VEN.PEDIDO",
                    "SEQUENCIAL_ROMANEIO IS NULL AND ORDEM_CARREGAMENTO IS NULL "
                    "AND USUARIO_INCLUSAO_ROMANEIO IS NULL "
                    "AND DATA_INCLUSAO_ROMANEIO IS NULL"),
              2);
    EXPECT_EQ(loadingOrders(3), "13:1");
}

TEST_P(RomaneioPrograms, UndoOfAnExpeditedRouteIsRefusedWithItsReason) {
    manifest(1);
    manifest(2, 1);
    order(11, 1, 1);
    order(12, 2, 1);
    record(5);
    returnedOrder(1, 5, 11, 1);
    returnedOrder(2, 5, 12, 1);
    const QString before = snapshot();
    undo(5);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(db::scalar("SELECT INCONSISTENCIAS FROM KORVA_VEN.RETORNO_ROTEIRIZADOR "
                         "WHERE ID_RETORNO_ROTEIRIZADOR = 5")
                  .toString(),
              "Rota não pode ser desfeita: romaneio já expedido (2).");
    EXPECT_EQ(loadingOrders(1), "11:1");
}

TEST_P(RomaneioPrograms, UndoOfAnUnknownRecordChangesNothing) {
    manifest(1);
    order(11, 1, 1);
    record(5);
    returnedOrder(1, 5, 11, 1);
    const QString before = snapshot();
    undo(77);
    EXPECT_EQ(snapshot(), before);
}

// The undo takes part in the caller's transaction.
TEST_P(RomaneioPrograms, UndoInsideARolledBackTransactionLeavesEverything) {
    manifest(1);
    order(11, 1, 1);
    record(5);
    returnedOrder(1, 5, 11, 1);
    const QString before = snapshot();
    connection().startTransaction();
    undo(5);
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 0);
    connection().rollback();
    EXPECT_EQ(snapshot(), before);
}

KORVA_BOTH_BACKENDS(RomaneioPrograms);

} // namespace
