// KORVA_VEN.PKG_ROMANEIO: renumbering a manifest's orders and undoing a returned route.
#include "HostFixture.h"

#include <QDateTime>

namespace {

// The helpers file rows under numbers the test picks, which lets the expectations name them
// outright. Tests build the state before the program runs, call it through the fixture, and read
// the tables back, so what they check is stored data and not a returned value.
class RomaneioPrograms : public HostFixture {
  protected:
    // Without a record the manifest's ID_RETORNO_ROTEIRIZADOR is null, the shape the undo has to
    // resolve through the orders.
    void manifest(int number, int expedited = 0, const QVariant& record = {}) {
        insert("KORVA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", number},
                                      {"CODIGO_EMPRESA", 1},
                                      {"EXPEDIDO", expedited},
                                      {"ID_RETORNO_ROTEIRIZADOR", record}});
    }
    // A toll posted as a travel expense of the manifest, with one item.
    void expense(int id, int manifest) {
        // One number serves as key of the posting and of its item, so a posting has exactly one
        // item and the undo must remove equal numbers of both.
        insert("KORVA_FRO.LANCAMENTO_DESPESA",
               {{"SEQUENCIAL_CONTROLE", id}, {"SEQUENCIAL_ROMANEIO", manifest}});
        insert("KORVA_FRO.ITEM_LANCAMENTO_DESPESA", {{"SEQUENCIAL_ITEM_LANCAMENTO", id},
                                                     {"SEQUENCIAL_CONTROLE", id},
                                                     {"VALOR_DESPESA", 12.5}});
    }
    // The manifest and loading order are QVariant so that a test can leave them null. User and
    // date of inclusion are always filled: the undo test checks that they become null, which would
    // prove nothing if they started that way.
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
    // The loading order here is the route's own and may differ from the one on the order itself.
    // The renumbering falls back on it when the order has none.
    void returnedOrder(int id, int record, int order, const QVariant& loading) {
        insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", {{"ID_RETORNO_ROTEIRIZADOR_PEDIDO", id},
                                                         {"ID_RETORNO_ROTEIRIZADOR", record},
                                                         {"CODIGO_EMPRESA", 1},
                                                         {"SEQUENCIAL_PEDIDO", order},
                                                         {"ORDEM_CARREGAMENTO", loading}});
    }
    // Gives "order:loading" pairs sorted by order number, not by position, so a renumbering
    // changes the figures and not the sequence of the pairs. A null loading order leaves nothing
    // after the colon, and a manifest without orders gives an empty text.
    QString loadingOrders(int manifestNumber) {
        db::Query query("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM KORVA_VEN.PEDIDO "
                        "WHERE SEQUENCIAL_ROMANEIO = :r ORDER BY SEQUENCIAL_PEDIDO");
        query.bind("r", manifestNumber).exec();
        QStringList pairs;
        while (query.next())
            pairs << query.value(0).toString() + ":" + query.value(1).toString();
        return pairs.join(" ");
    }
    // The result is dropped: a refused undo raises no error here but leaves its reason in the
    // record's INCONSISTENCIAS, so callers have to look at the tables.
    void undo(int id) {
        call("KORVA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS", {{"p_id_retorno_roteirizador", id}});
    }
    // Record 1 made manifests 10 (orders 101, 102, then 103) and 12 (no order), each with a toll
    // posting; order 103 went since to manifest 11 of record 5.
    void twoImports() {
        record(1);
        record(5);
        manifest(10, 0, 1);
        manifest(12, 0, 1);
        manifest(11, 0, 5);
        order(101, 10, 1);
        order(102, 10, 2);
        order(103, 11, 1);
        returnedOrder(1, 1, 101, 1);
        returnedOrder(2, 1, 102, 2);
        // Record 1 still lists order 103 although the order now belongs to manifest 11. The undo
        // must delete this row yet leave the order alone.
        returnedOrder(3, 1, 103, 3);
        returnedOrder(4, 5, 103, 1);
        expense(1, 10);
        expense(2, 12);
        expense(3, 11);
        // This row is filed with the manifest's number and no record number, so its removal has to
        // follow manifest 10.
        insert("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
               {{"ID_INCONSISTENCIA", 1}, {"SEQUENCIAL_ROMANEIO", 10}, {"SEQUENCIAL_PEDIDO", 99}});
    }
    // Rows of every table the undo touches, as one text.
    QString snapshot() {
        // These are row counts, enough to show that rows went or came back but not that a value
        // changed. The last figure counts orders still on a manifest, since the undo frees orders
        // instead of deleting them.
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
    // The row with loading order 20 gets the higher key 9 and so becomes the newer import, though
    // it was filed first. Order 13 must then sort at 20, between 12 and 11; at 40 it would come
    // after 11.
    db::execute("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO SET ID_RETORNO_ROTEIRIZADOR_PEDIDO "
                "= 9 WHERE ORDEM_CARREGAMENTO = 20");
    call("KORVA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS", {{"p_sequencial_romaneio", 1}});
    // The sort values are 10 for order 12, 20 for 13, 30 for 11 and none for 14, which become 1,
    // 2, 3 and 4.
    EXPECT_EQ(loadingOrders(1), "11:3 12:1 13:2 14:4");
    // Manifest 2 keeps its 7, which a renumbering would have turned into 1.
    EXPECT_EQ(loadingOrders(2), "15:7");
    // A second run starts from 1 to 4 on the orders themselves and must give the same result.
    call("KORVA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS", {{"p_sequencial_romaneio", 1}});
    EXPECT_EQ(loadingOrders(1), "11:3 12:1 13:2 14:4");
}

// The undo takes the record's own manifests, each whole, or nothing when one of them is in use;
// the other record keeps its manifest and orders. Each case runs in a transaction rolled back.
TEST_P(RomaneioPrograms, UndoTakesTheRecordsOwnManifestsWholeUnlessOneIsInUse) {
    // A few cases differ by one detail. An invoice with situation 'C' does not block, one filed
    // without a situation does. Status 3 blocks by itself, but not together with a Trafegus trip
    // number, where it marks a cancelled trip. When two manifests are in use, both reasons are
    // listed, joined by "; ", with the manifest's number in brackets.
    const struct {
        const char* nome;
        QStringList preparo;
        const char* motivo; // empty: undone
    } casos[] = {
        {"nothing in use", {}, ""},
        {"expedited",
         {"UPDATE KORVA_VEN.ROMANEIO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = 12"},
         "romaneio já expedido (12)"},
        {"active invoice",
         {"INSERT INTO KORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, "
          "SITUACAO) VALUES (1, 10, 'A')"},
         "romaneio com nota fiscal de saída ativa (10)"},
        {"cancelled invoice",
         {"INSERT INTO KORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, "
          "SITUACAO) VALUES (1, 10, 'C')"},
         ""},
        {"loading confirmed",
         {"UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 1 WHERE SEQUENCIAL_ROMANEIO = 10"},
         "romaneio em monitoramento de viagem (10)"},
        {"release requested",
         {"UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 2 WHERE SEQUENCIAL_ROMANEIO = 12"},
         "romaneio em monitoramento de viagem (12)"},
        {"Pathfind trip released",
         {"UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 3 WHERE SEQUENCIAL_ROMANEIO = 10"},
         "romaneio em monitoramento de viagem (10)"},
        {"Ravex trip",
         {"UPDATE KORVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = '7001' "
          "WHERE SEQUENCIAL_ROMANEIO = 10"},
         "romaneio em monitoramento de viagem (10)"},
        {"Trafegus trip inserted",
         {"UPDATE KORVA_VEN.ROMANEIO SET ID_VIAGEM_TRAFEGUS = 9 WHERE SEQUENCIAL_ROMANEIO = 12"},
         "romaneio em monitoramento de viagem (12)"},
        {"Trafegus trip cancelled",
         {"UPDATE KORVA_VEN.ROMANEIO SET ID_VIAGEM_TRAFEGUS = 9, STATUS_MONITORAMENTO = 3 "
          "WHERE SEQUENCIAL_ROMANEIO = 12"},
         ""},
        {"expedited and invoiced",
         {"UPDATE KORVA_VEN.ROMANEIO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = 10",
          "INSERT INTO KORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO) "
          "VALUES (1, 12)"},
         "romaneio já expedido (10); romaneio com nota fiscal de saída ativa (12)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The rollback at the end of each pass lets twoImports file the same keys again for the
        // next case.
        connection().startTransaction();
        twoImports();
        for (const QString& sql : caso.preparo)
            db::execute(sql);
        // The counts are taken after the case's own statements, so an invoice they insert is
        // already part of the expectation.
        QMap<QString, int> esperado = rowsOfEveryTable();
        undo(1);
        const bool desfeito = QString(caso.motivo).isEmpty();
        if (desfeito) {
            // Manifests 10 and 12 go with their postings and items, and record 1 with its three
            // order rows, the one for 103 included. KORVA_VEN.PEDIDO is not reduced, because
            // orders stay.
            esperado["KORVA_VEN.ROMANEIO"] -= 2;
            esperado["KORVA_FRO.LANCAMENTO_DESPESA"] -= 2;
            esperado["KORVA_FRO.ITEM_LANCAMENTO_DESPESA"] -= 2;
            esperado["KORVA_VEN.RETORNO_ROTEIRIZADOR"] -= 1;
            esperado["KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"] -= 3;
            esperado["KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"] -= 1;
        } else {
            // On a refusal the expected counts stay untouched, so one blocked manifest also keeps
            // the record's other manifest. The reason is stored on the record.
            EXPECT_EQ(db::scalar("SELECT INCONSISTENCIAS FROM KORVA_VEN.RETORNO_ROTEIRIZADOR "
                                 "WHERE ID_RETORNO_ROTEIRIZADOR = 1")
                          .toString(),
                      QString("Rota não pode ser desfeita: %1.").arg(caso.motivo));
        }
        EXPECT_EQ(rowsOfEveryTable(), esperado);
        EXPECT_EQ(loadingOrders(10), desfeito ? "" : "101:1 102:2");
        // A freed order loses its manifest, loading order, user and date together; after a refusal
        // neither of the two orders may match.
        EXPECT_EQ(count("KORVA_VEN.PEDIDO",
                        "SEQUENCIAL_PEDIDO IN (101, 102) AND SEQUENCIAL_ROMANEIO IS NULL "
                        "AND ORDEM_CARREGAMENTO IS NULL AND USUARIO_INCLUSAO_ROMANEIO IS NULL "
                        "AND DATA_INCLUSAO_ROMANEIO IS NULL"),
                  desfeito ? 2 : 0);
        EXPECT_EQ(loadingOrders(11), "103:1");
        EXPECT_EQ(count("KORVA_FRO.LANCAMENTO_DESPESA", "SEQUENCIAL_ROMANEIO = 11"), 1);
        connection().rollback();
    }
}

// A manifest made before manifests carried their record's number is the record's through its
// orders; one that carries another record's number is not.
TEST_P(RomaneioPrograms, AnOlderRecordsManifestsAreFoundThroughItsOrders) {
    // Manifest 1 has no record number and is reached through order 11. Manifest 2 holds order 12,
    // which record 5 also lists, but it carries number 6 and must stay.
    record(5);
    record(6);
    manifest(1);
    manifest(2, 0, 6);
    order(11, 1, 1);
    order(12, 2, 1);
    returnedOrder(1, 5, 11, 1);
    returnedOrder(2, 5, 12, 1); // order 12 went since to record 6's manifest
    returnedOrder(3, 6, 12, 1);
    undo(5);
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 1);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1);
    EXPECT_EQ(loadingOrders(1), "");
    EXPECT_EQ(loadingOrders(2), "12:1");
    // Both rows of record 5 are gone, even the one for order 12; the row left is record 6's.
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 1);
}

TEST_P(RomaneioPrograms, UndoOfAnUnknownRecordChangesNothing) {
    manifest(1, 0, 5);
    order(11, 1, 1);
    record(5);
    returnedOrder(1, 5, 11, 1);
    const QString before = snapshot();
    // No record 77 exists, and the call must pass without an error as well as without a change.
    undo(77);
    EXPECT_EQ(snapshot(), before);
}

// The undo takes part in the caller's transaction.
TEST_P(RomaneioPrograms, UndoInsideARolledBackTransactionLeavesEverything) {
    manifest(1, 0, 5);
    order(11, 1, 1);
    record(5);
    returnedOrder(1, 5, 11, 1);
    const QString before = snapshot();
    connection().startTransaction();
    undo(5);
    // Seeing the record gone inside the transaction shows that the undo did its work; otherwise
    // the comparison after the rollback would also hold for a program that did nothing. A commit
    // inside the program would make that comparison fail.
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 0);
    connection().rollback();
    EXPECT_EQ(snapshot(), before);
}

// TEST_P bodies run only once the suite is instantiated, so this line has to name the class the
// tests use.
KORVA_BOTH_BACKENDS(RomaneioPrograms);

} // namespace
