/*
 * Feeds JSON answers to processaRetornoVisilog and checks what becomes of each route and order.
 * Every route normally gets a manifest for its accepted orders, and a manifest left without orders
 * is deleted. Unlike in the file imports, an inconsistent order does not undo the run: the
 * failures are stored, the result may be 0, and the accepted orders stay. Malformed structure and
 * database errors still roll everything back and give -1.
 */
#include "ImportFixture.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "import/ImportacaoVisilog.h"

using importacao::processaRetornoVisilog;

// Orders 1001 to 1003 on the route of vehicle 10, whose owner is the carrier 300.
class VisilogImportTest : public ImportFixture {
  protected:
    void SetUp() override {
        ImportFixture::SetUp();
        // A skip in the base SetUp ends only that function, so without this return the inserts
        // below would run on a fixture that was not set up.
        if (IsSkipped())
            return;
        // A typed null, so that the parameter is present but empty; the first test then expects a
        // manifest without a freight mode.
        parametros({{"FRETE_PADRAO", QVariant(QMetaType(QMetaType::QString))}});
        insert("KORVA_FRO.PROPRIETARIO", {{"CODIGO_PROPRIETARIO", 5}, {"CNPJ_CPF", "222"}});
        db::execute("UPDATE KORVA_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 5");
        // The carrier is reached through the tax number '222', shared by owner 5 and entity 41, to
        // which carrier 300 belongs.
        insert("KORVA_VEN.ENTIDADE", {{"ID_ENTIDADE", 41}, {"CPF_CNPJ", "222"}});
        insert("KORVA_VEN.TRANSPORTADORA",
               {{"SEQUENCIAL_TRANSPORTADORA", 300}, {"ID_ENTIDADE", 41}});
    }
    // Plate and code are inserted as raw JSON, so strings must bring their own quotes; this lets a
    // test pass null as the plate or the number 9 as the code.
    static QString rota(const QString& placa, const QString& pedidos,
                        const QString& codigo = "\"R1\"") {
        return "{\"ROT_PLACA\":" + placa + ",\"ROT_CODROTA\":" + codigo + ",\"ROT_LISTPED\":[" +
               pedidos + "]}";
    }
    // PED_ROTA is fixed at 55, the value that the first test looks for in CODIGO_ROTA_VISILOG.
    static QString ped(int doc, int seq) {
        return QString("{\"PED_DOC\":%1,\"PED_ROTA_SEQ\":%2,\"PED_ROTA\":55}").arg(doc).arg(seq);
    }
};
KORVA_BOTH_BACKENDS(VisilogImportTest);

TEST_P(VisilogImportTest, LastStopDeliveredIsLoadedFirst) {
    const auto r = processaRetornoVisilog(
        "[" + rota("\"ABC 1234\"", ped(1001, 1) + "," + ped(1002, 2) + "," + ped(1003, 3)) + "]",
        1);
    ASSERT_GT(r.resultado, 0) << interacao.texts().join('\n').toStdString();
    EXPECT_EQ(interacao.texts(), QStringList{"Arquivo importado com sucesso!"});
    db::Query q("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM KORVA_VEN.PEDIDO "
                "WHERE SEQUENCIAL_ROMANEIO IS NOT NULL ORDER BY SEQUENCIAL_PEDIDO");
    q.exec();
    QStringList ordens;
    while (q.next())
        ordens << q.value(0).toString() + ":" + q.value(1).toString();
    // The delivery sequence is reversed within the route: with three orders, stop 1 is loaded as 3
    // + 1 - 1 = 3 and stop 3 as 3 + 1 - 3 = 1.
    EXPECT_EQ(ordens, (QStringList{"1001:3", "1002:2", "1003:1"}));
    // The manifest keeps the plate as the answer wrote it, with the blank, beside the vehicle 10
    // it was matched to and the carrier of that vehicle's owner.
    EXPECT_EQ(valor("SELECT TIPO_TRANSPORTE || PLACA_VEICULO || '/' || CODIGO_VEICULO || '/' || "
                    "SEQUENCIAL_TRANSPORTADORA FROM KORVA_VEN.ROMANEIO")
                  .toString(),
              "TEABC 1234/10/300");
    EXPECT_TRUE(valor("SELECT CODIGO_MODALIDADE_FRETE FROM KORVA_VEN.ROMANEIO").isNull());
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "CODIGO_ROTA_VISILOG = '55'"), 3);
    // The answer does not come from a file, so the record gets a fixed name and its file column
    // stays null.
    EXPECT_EQ(valor("SELECT NOME_ARQUIVO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toString(),
              "WSVisilog.txt");
    EXPECT_TRUE(valor("SELECT ARQUIVO FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").isNull());
}

TEST_P(VisilogImportTest, FailuresAreStoredAndAcceptedOrdersStay) {
    // Three routes, three fates: one without a plate, one whose only order fails, and one that
    // keeps order 1001 although 2001 fails beside it.
    const auto r = processaRetornoVisilog(
        "[" + rota("null", ped(1003, 1), "9") + "," + rota("\"ABC1234\"", ped(2001, 1)) + "," +
            rota("\"ABC-1234\"", ped(1001, 1) + "," + ped(2001, 2)) + "]",
        1);
    EXPECT_EQ(r.resultado, 0);
    EXPECT_EQ(interacao.texts("error"),
              QStringList{"Os pedidos listados não foram importados, existe(m) "
                          "inconsistência(s) nos dados! Favor verique."});
    // The route without plate made no manifest; the one whose orders all failed was deleted.
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1);
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);
    // Read back from the stored records, not from the returned list, because these failures must
    // outlast the run.
    db::Dataset lista;
    importacao::abrirInconsistenciasVisilog(lista);
    QStringList linhas;
    for (int i = 0; i < lista.recordCount(); ++i)
        linhas << lista.value(i, "SEQUENCIAL_PEDIDO").toString() + " " +
                      lista.value(i, "DESCRICAO_INCONSISTENCIA").toString();
    // A failing check deletes the order's earlier records, also those of this run.
    EXPECT_EQ(linhas, (QStringList{"0 Placa não Cadastrada para a Rota: 9",
                                   "2001 O pedido não é da empresa selecionada."}));
}

TEST_P(VisilogImportTest, SecondRunFindsEveryOrderAssigned) {
    // The same answer is sent twice, so the second run differs only in what the first one left in
    // the database.
    const QString resposta = "[" + rota("\"ABC1234\"", ped(1001, 1)) + "]";
    const auto primeiro = processaRetornoVisilog(resposta, 1);
    ASSERT_GT(primeiro.resultado, 0);
    const QString romaneio = valor("SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO").toString();
    const auto segundo = processaRetornoVisilog(resposta, 1);
    EXPECT_EQ(segundo.resultado, 0);
    ASSERT_EQ(segundo.inconsistencias.size(), 1);
    EXPECT_EQ(segundo.inconsistencias[0].descricao,
              "O pedido já está vinculado ao romaneio " + romaneio + ".");
    // The manifest of the second run got no order and is gone, so only the first one remains.
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1);
}

TEST_P(VisilogImportTest, UnregisteredVehicleStillGetsItsManifestAndOrders) {
    // Here the unknown plate does not stop the route, in contrast to the file imports. The second
    // route has no ROT_LISTPED key at all, which counts as a route without orders and not as a
    // malformed answer.
    const auto r = processaRetornoVisilog(
        "[{\"ROT_PLACA\":\"QQQ0000\",\"ROT_CODROTA\":1,\"ROT_LISTPED\":[" + ped(1001, 1) +
            "]},{\"ROT_PLACA\":\"ABC1234\",\"ROT_CODROTA\":2}]",
        1);
    EXPECT_GT(r.resultado, 0);
    // toInt() gives 0 for a null column too, so this accepts a manifest with vehicle 0 or with
    // none.
    EXPECT_EQ(valor("SELECT CODIGO_VEICULO FROM KORVA_VEN.ROMANEIO").toInt(), 0);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1); // the route without orders lost its manifest
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
                    "DESCRICAO_INCONSISTENCIA = 'Veículo não cadastrado.'"),
              1);
}

TEST_P(VisilogImportTest, MalformedAnswersChangeNothing) {
    const auto antes = fotografia();
    // Text that is not JSON, or no text, gives 0 without a message; only JSON of the wrong shape
    // ends in -1 with an error.
    EXPECT_EQ(processaRetornoVisilog("not json", 1).resultado, 0);
    EXPECT_EQ(processaRetornoVisilog("", 1).resultado, 0);
    EXPECT_TRUE(interacao.messages.isEmpty());
    // In order: an object instead of an array, an element that is not an object, a route without
    // the plate key (a null plate is just an inconsistency), a bad order number after a good
    // order, and an order without its sequence. In the last case the reversal gives 1 + 1 +
    // 4294967296 = 4294967298, whose low 32 bits are 2.
    for (const QString& resposta :
         {QString("{\"ROT_PLACA\":\"ABC1234\"}"), QString("[1]"), QString("[{\"ROT_CODROTA\":1}]"),
          "[" +
              rota("\"ABC1234\"", ped(1001, 1) + ",{\"PED_DOC\":\"x\",\"PED_ROTA_SEQ\":1,"
                                                 "\"PED_ROTA\":1}") +
              "]",
          "[" + rota("\"ABC1234\"", "{\"PED_DOC\":1001}") + "]",
          // A loading order of 4294967298 does not fit its integer column (nor become 2).
          "[" +
              rota("\"ABC1234\"",
                   ped(1001, 1).replace("\"PED_ROTA_SEQ\":1", "\"PED_ROTA_SEQ\":-4294967296")) +
              "]"}) {
        SCOPED_TRACE(resposta.toStdString());
        interacao.messages.clear();
        EXPECT_EQ(processaRetornoVisilog(resposta, 1).resultado, -1);
        EXPECT_TRUE(interacao.texts("error").value(0).startsWith(
            "Não foi possível importar o arquivo. Ocorreu o seguinte erro: "));
        EXPECT_EQ(fotografia(), antes);
    }
}

// A database error rolls the run back before its prepared statements are freed (on PostgreSQL,
// freeing them inside the aborted transaction fails).
TEST_P(VisilogImportTest, DatabaseErrorRollsBackBeforeTheStatementsAreFreed) {
    recusar("KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "INSERT", "atribuicao recusada");
    const auto antes = fotografia();
    const MensagensQt mensagens;
    // The answer is valid in itself, so the refused insert is the only cause of the failure.
    const auto r = processaRetornoVisilog("[" + rota("\"ABC1234\"", ped(1001, 1)) + "]", 1);
    EXPECT_EQ(r.resultado, -1);
    EXPECT_TRUE(interacao.texts("error").value(0).contains("atribuicao recusada"));
    EXPECT_EQ(fotografia(), antes);
    EXPECT_FALSE(mensagens.textos().join('\n').contains("Unable to free statement"))
        << mensagens.textos().join('\n').toStdString();
}

// An order in two routes of one answer is tied to the first route's manifest; the second route
// finds it there, as a later run would, and keeps its other orders.
TEST_P(VisilogImportTest, AnOrderInTwoRoutesGoesToTheFirst) {
    // Both plates are spellings of vehicle 10, so the routes are kept apart by their place in the
    // answer and not by the vehicle.
    const auto r = processaRetornoVisilog(
        "[" + rota("\"ABC1234\"", ped(1001, 1)) + "," +
            rota("\"ABC-1234\"", ped(1001, 1) + "," + ped(1002, 2), "\"R2\"") + "]",
        1);
    EXPECT_EQ(r.resultado, 0);
    // The lowest number belongs to the manifest created first, the one of route R1.
    const QString primeiro =
        valor("SELECT MIN(SEQUENCIAL_ROMANEIO) FROM KORVA_VEN.ROMANEIO").toString();
    ASSERT_EQ(r.inconsistencias.size(), 1);
    EXPECT_EQ(r.inconsistencias[0].pedido, 1001);
    EXPECT_EQ(r.inconsistencias[0].descricao,
              "O pedido já está vinculado ao romaneio " + primeiro + ".");
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                    "1001")
                  .toString(),
              primeiro);
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 2);
    // Order 1001 stays in the first manifest and 1002 goes to the second, which is therefore not
    // deleted as empty.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 2);
}
