/*
 * Checks the single write that records an integration call: one log row plus the new pointer of
 * the resource it belongs to. The resource is found by name and API, and without it nothing is
 * written. The tests call the function directly and read the table back.
 */
#include "MonitoramentoFixture.h"
#include "monitoring/LogIntegracao.h"
#include "shell/Erro.h"

namespace {

class GravarLogTest : public MonitoramentoFixture {};
KORVA_BOTH_BACKENDS(GravarLogTest);

TEST_P(GravarLogTest, WritesOneRowAndMovesThePointerOfThatResourceOnly) {
    // The name is given in capitals and still finds confirmarCarregamento. Kind 2 with an empty
    // identifier is stored as "CONSULTA", and 404 becomes a client failure left to resolve.
    monitoring::gravarLogIntegracao("CONFIRMARCARREGAMENTO", 2, "", "resposta", "envio", "10", 404,
                                    kApi);
    db::Query q("SELECT ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, "
                "JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, TIMESTAMP_LOG "
                "FROM KORVA_MAT.INTEGRACAO_LOG");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "CONSULTA");
    EXPECT_EQ(q.value(2).toString(), "10");
    EXPECT_EQ(q.value(3).toString(), "Integração Pendente (Cliente)");
    EXPECT_EQ(q.value(4).toString(), "envio");
    EXPECT_EQ(q.value(5).toString(), "resposta");
    EXPECT_EQ(q.value(6).toString(), "resposta");
    EXPECT_EQ(q.value(7).toInt(), 1);
    // The row and the pointer carry the same time text, so one can be matched to the other.
    EXPECT_EQ(q.value(8).toString(), ponteiro("confirmarCarregamento"));
    EXPECT_TRUE(QDateTime::fromString(q.value(8).toString(), "dd/MM/yyyy HH:mm:ss").isValid());
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(ponteiro("Authenticate").isEmpty());
}

TEST_P(GravarLogTest, WritesNothingWithoutAResourceRow) {
    // First an unknown name, then a known name under an API that does not have it. Both calls
    // return without an error.
    monitoring::gravarLogIntegracao("naoExiste", 0, "x", "r", "e", "10", 200, kApi);
    monitoring::gravarLogIntegracao("Authenticate", 0, "x", "r", "e", "10", 200, 99);
    EXPECT_EQ(count("KORVA_MAT.INTEGRACAO_LOG"), 0);
}

TEST_P(GravarLogTest, AMissingSequenceIsNamed) {
    try {
        // The constructor itself throws. The message shows the name without its outer spaces but
        // in the case it was given.
        monitoring::Sequence(" korva_mat.sq_nao_existe ");
        FAIL() << "no error";
    } catch (const shell::Erro& erro) {
        EXPECT_EQ(erro.text(), "Sequence korva_mat.sq_nao_existe não existe!");
    }
}

} // namespace
