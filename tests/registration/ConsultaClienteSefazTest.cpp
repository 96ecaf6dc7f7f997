/*
 * Runs the registration check over a pending list and compares its effects: lines, labels and
 * progress sent through callbacks, marks in the list, the flag on the order, and the occurrence,
 * block and cache rows. Tests add rows with pedido(), call gerenciaConsultaClienteSefaz(), then
 * read what the callbacks collected and what the database holds. The fixture's in-process manager
 * answers the lookups, so requestCount() shows which orders caused a request. The last test uses
 * no database and covers the two text helpers.
 */
#include "registration/ConsultaClienteSefaz.h"
#include "PedidosPendentesFixture.h"
#include "registration/RegistrosConsultaSefaz.h"
#include "support/FakeInteracao.h"

#include <QSqlQuery>
#include <memory>

using registration::ConsultaClienteSefaz;
using registration::ResultadoConsulta;

// The check run over the pending list, reporting through its callbacks.
class ConsultaClienteSefazTest : public PedidosPendentesFixture {
  protected:
    void SetUp() override {
        PedidosPendentesFixture::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it is tested again
        // here; going on would use a list that was never built.
        if (IsSkipped())
            return;
        // Tests add their rows after this point and later read marks the check has changed, so the
        // check has to work on the fixture's own list.
        consultaClientes = std::make_unique<ConsultaClienteSefaz>(pedidos());
        consulta().sefaz().setTempoLimite(5000);
        // The callbacks go by position: label text, progress as maximum and position, finished
        // line. They capture this, so the check must be gone before the collected lists are.
        consulta().setAcompanhamento({[this](const QString& r) { rotulos << r; },
                                      [this](int m, int p) { progresso << qMakePair(m, p); },
                                      [this](const ResultadoConsulta& r) { linhas << r; }});
    }

    void TearDown() override {
        // The check goes first because the base TearDown frees the list it works on.
        consultaClientes.reset();
        PedidosPendentesFixture::TearDown();
    }

    ConsultaClienteSefaz& consulta() { return *consultaClientes; }

    // Asks the database who is logged in, so the expected USUARIO is right on either backend.
    QString usuario() {
        return db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    }

    std::unique_ptr<ConsultaClienteSefaz> consultaClientes;
    QStringList rotulos;
    QList<QPair<int, int>> progresso;
    QList<ResultadoConsulta> linhas;
};
KORVA_BOTH_BACKENDS(ConsultaClienteSefazTest);

// Two marked company orders get opposite answers. The blocked one gains a block record, flag B and
// loses its mark; the enabled one gets flag H and keeps its mark. Both leave an occurrence.
TEST_P(ConsultaClienteSefazTest, BlockedCompanyClientIsRecordedFlaggedAndUnmarked) {
    pedido(101, 10, "44555666000170", "J", 1); // not enabled by the manager's rule
    pedido(102, 11, "44555666000177", "J", 1); // enabled
    pedido(103, 12, "44555666000188", "J", 0); // unmarked: never checked
    // Puts the cursor on a known record, since the run must leave it where it was.
    pedidos().setRecNo(2);

    EXPECT_TRUE(consulta().gerenciaConsultaClienteSefaz());

    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].pedido.toLongLong(), 101);
    // The text is the client code right-aligned to eight characters, a hyphen and the row's
    // REPRESENTANTE: six blanks, then 10. The client's own name does not appear.
    EXPECT_EQ(linhas[0].cliente, "      10-REP SUL");
    EXPECT_EQ(linhas[0].situacao, "BLOQUEADO");
    EXPECT_EQ(linhas[0].cor, "Red");
    EXPECT_EQ(linhas[0].bloqueado, "SIM");
    EXPECT_EQ(linhas[1].situacao, "HABILITADO");
    EXPECT_EQ(linhas[1].cor, "Green");
    EXPECT_EQ(linhas[1].bloqueado, "NÃO");
    EXPECT_EQ(rotulos, QStringList({"Consultando o Pedido... 101", "Consultando o Pedido... 102"}));
    // Progress counts every row of the list, so the unmarked third order still moves it to 3 of 3
    // although only two labels were shown.
    EXPECT_EQ(progresso, (QList<QPair<int, int>>{{3, 1}, {3, 2}, {3, 3}}));

    EXPECT_EQ(marca(0), 0);
    EXPECT_EQ(marca(1), 1);
    EXPECT_EQ(marca(2), 0);
    EXPECT_EQ(pedidos().recNo(), 2);
    EXPECT_EQ(situacaoSintegra(101), "B");
    EXPECT_EQ(situacaoSintegra(102), "H");
    EXPECT_EQ(situacaoSintegra(103), "");
    EXPECT_EQ(manager.requestCount(), 2u);

    const QString usuarioSessao = usuario();
    // Record dates are compared with the database clock, while the file name further down carries
    // this machine's date.
    const QDate hoje = servidor().date();
    db::Query bloqueio("SELECT * FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
    bloqueio.exec();
    ASSERT_TRUE(bloqueio.next());
    EXPECT_EQ(bloqueio.value("CODIGO_CLIENTE").toLongLong(), 10);
    EXPECT_EQ(bloqueio.value("MOTIVO").toString(), "NEGATIVADO - INATIVO NA SEFAZ");
    EXPECT_EQ(bloqueio.value("TIPO").toString(), "B");
    EXPECT_EQ(bloqueio.value("TIPO_MOTIVO").toInt(), 7);
    EXPECT_EQ(bloqueio.value("USUARIO").toString(), usuarioSessao);
    EXPECT_EQ(bloqueio.value("DATA").toDateTime().date(), hoje);
    EXPECT_FALSE(bloqueio.next());

    db::Query ocorrencia("SELECT * FROM KORVA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 10");
    ocorrencia.exec();
    ASSERT_TRUE(ocorrencia.next());
    EXPECT_EQ(ocorrencia.value("TIPO_CONSULTA").toString(), "Z");
    EXPECT_EQ(ocorrencia.value("TIPO_OCORRENCIA").toInt(), 0);
    EXPECT_EQ(ocorrencia.value("HISTORICO").toString(), "Consulta Automática Sefaz");
    EXPECT_EQ(ocorrencia.value("USUARIO").toString(), usuarioSessao);
    EXPECT_EQ(ocorrencia.value("DATA").toDateTime().date(), hoje);
    EXPECT_EQ(ocorrencia.value("DATA_CRIACAO").toDateTime().date(), hoje);
    EXPECT_EQ(ocorrencia.value("NOME_ARQUIVO").toString(),
              "44555666000170" + QDate::currentDate().toString("ddMMyyyy") + ".xml");
    const QString arquivo = ocorrencia.value("ARQUIVO").toString();
    EXPECT_TRUE(arquivo.contains("<cSit>0</cSit>\r\n"));
    EXPECT_TRUE(arquivo.endsWith("</retConsCad>\r\n"));
    // Equal counts mean that no bare line feed is left: each one belongs to a CR LF pair.
    EXPECT_EQ(arquivo.count("\n"), arquivo.count("\r\n"));
    EXPECT_FALSE(ocorrencia.next());
    EXPECT_EQ(count("KORVA_FIN.OCORRENCIA_CLIENTE"), 2);
}

// A person of type F is settled from the row alone: the order is flagged H and a line is reported,
// but there is no request and no occurrence.
TEST_P(ConsultaClienteSefazTest, PrivatePersonIsEnabledWithoutALookup) {
    pedido(201, 20, "123.456.789-09", "F", 1);
    EXPECT_TRUE(consulta().gerenciaConsultaClienteSefaz());
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].situacao, "HABILITADO");
    EXPECT_EQ(linhas[0].cor, "Green");
    EXPECT_EQ(linhas[0].bloqueado, "NÃO");
    EXPECT_EQ(situacaoSintegra(201), "H");
    EXPECT_EQ(manager.requestCount(), 0u);
    EXPECT_EQ(count("KORVA_FIN.OCORRENCIA_CLIENTE"), 0);
    EXPECT_EQ(marca(0), 1);
}

// Each order fails one of the two conditions: the first has no mark, the second has CONSULTA_SEFAZ
// 0. The run then returns false and leaves the second order's mark alone.
TEST_P(ConsultaClienteSefazTest, NothingToCheckWritesNothing) {
    pedido(301, 30, "44555666000170", "J", 0, 1); // unmarked
    pedido(302, 31, "44555666000170", "J", 1, 0); // category without the check
    const QList<int> antes = contagens();
    EXPECT_FALSE(consulta().existePedidoParaConsulta());
    EXPECT_FALSE(consulta().gerenciaConsultaClienteSefaz());
    EXPECT_FALSE(consulta().bloqueado());
    EXPECT_EQ(contagens(), antes);
    EXPECT_EQ(manager.requestCount(), 0u);
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(marca(1), 1);
}

TEST_P(ConsultaClienteSefazTest, NoUsableAnswerIsExemptAndStaysMarked) {
    // Without settings the lookup ends with no answer, and the order passes as ISENTO with flag H.
    // The occurrence is still written, with its file name and content null.
    db::execute("DELETE FROM KORVA_NFE.PARAMETROS");
    pedido(401, 40, "44555666000170", "J", 1);
    consulta().gerenciaConsultaClienteSefaz();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].situacao, "ISENTO");
    EXPECT_EQ(linhas[0].cor, "Green");
    EXPECT_EQ(situacaoSintegra(401), "H");
    EXPECT_EQ(marca(0), 1);
    EXPECT_EQ(count("KORVA_FIN.OCORRENCIA_CLIENTE",
                    "NOME_ARQUIVO IS NULL AND ARQUIVO IS NULL AND CODIGO_CLIENTE = 40"),
              1);
    EXPECT_EQ(count("KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"), 0);
}

// The second order costs no request but is recorded in full, so one client ends with two
// occurrences and two block records.
TEST_P(ConsultaClienteSefazTest, SameClientTwiceIsAnsweredFromTheCache) {
    pedido(501, 50, "44555666000170", "J", 1);
    pedido(502, 50, "44555666000170", "J", 1);
    consulta().gerenciaConsultaClienteSefaz();
    EXPECT_EQ(manager.requestCount(), 1u);
    EXPECT_EQ(count("KORVA_FIN.OCORRENCIA_CLIENTE", "CODIGO_CLIENTE = 50"), 2);
    EXPECT_EQ(count("KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "CODIGO_CLIENTE = 50"), 2);
    EXPECT_EQ(marca(0) + marca(1), 0);
}

// A database error while recording a looked-up order gives the red line for that order only;
// the run goes on and the failed order leaves no record.
TEST_P(ConsultaClienteSefazTest, RecordingErrorGivesTheErrorLineAndTheRunGoesOn) {
    pedido(601, 60, "44555666000170", "J", 1);
    pedido(602, 61, "44555666000170", "J", 1);
    // Only the list loses the client code. The lookup goes by CGC and can still run, so the
    // failure comes when the occurrence is written.
    pedidos().setValue(0, "CODIGO_CLIENTE", QVariant()); // the occurrence needs its client
    const QList<int> antes = contagens();

    consulta().gerenciaConsultaClienteSefaz();

    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].situacao, "***ERRO NA CONSULTA A SEFAZ***");
    EXPECT_EQ(linhas[0].cor, "Red");
    EXPECT_EQ(linhas[0].bloqueado, "NÃO");
    EXPECT_EQ(linhas[1].situacao, "BLOQUEADO");
    EXPECT_EQ(situacaoSintegra(601), "");
    EXPECT_EQ(marca(0), 1);
    // The increments of one all come from order 602; order 601 adds to none of the three counts.
    EXPECT_EQ(contagens(), (QList<int>{antes[0] + 1, antes[1] + 1, antes[2] + 1}));
}

// An answer the cache refuses still decides the order; the person is warned once per run.
TEST_P(ConsultaClienteSefazTest, ACacheThatRefusesTheAnswerIsAWarningShownOnce) {
    // Both variants make each insert into the cache fail with the same text. PostgreSQL needs a
    // trigger function created first, while SQLite takes the body inside the trigger.
    const QStringList recusa =
        backend() == testsupport::Backend::Sqlite
            ? QStringList{"CREATE TRIGGER KORVA.CACHE_RECUSA BEFORE INSERT ON CACHE_CADASTRO "
                          "BEGIN SELECT RAISE(ABORT, 'cache recusado'); END"}
            : QStringList{"CREATE FUNCTION KORVA.CACHE_RECUSA() RETURNS trigger LANGUAGE plpgsql "
                          "AS $$BEGIN RAISE EXCEPTION 'cache recusado'; END$$",
                          "CREATE TRIGGER CACHE_RECUSA BEFORE INSERT ON KORVA.CACHE_CADASTRO "
                          "FOR EACH ROW EXECUTE FUNCTION KORVA.CACHE_RECUSA()"};
    for (const QString& comando : recusa)
        ASSERT_TRUE(QSqlQuery(hostSession()).exec(comando)) << comando.toStdString();
    pedido(701, 70, "44555666000170", "J", 1);
    // A different CNPJ, so a second cache write is refused too and the single warning really shows
    // the once-per-run rule.
    pedido(702, 71, "44555666000188", "J", 1);
    testsupport::FakeInteracao pessoa;

    consulta().gerenciaConsultaClienteSefaz();

    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].situacao, "BLOQUEADO");
    EXPECT_EQ(linhas[1].situacao, "HABILITADO");
    ASSERT_EQ(pessoa.messages.size(), 1);
    EXPECT_EQ(pessoa.messages[0].kind, "warning");
    EXPECT_TRUE(pessoa.messages[0].text.startsWith("Resposta não guardada no cache de consultas: "))
        << pessoa.messages[0].text.toStdString();
    EXPECT_TRUE(pessoa.messages[0].text.contains("cache recusado"));
    EXPECT_EQ(count("KORVA.CACHE_CADASTRO"), 0);
}

TEST(RegistrosConsultaSefazTest, AnswerFileNameAndLineEnds) {
    const QDate dia(2024, 12, 3);
    // The document goes in as given, punctuation included, followed directly by the day as
    // ddMMyyyy: 03122024.
    EXPECT_EQ(registration::nomeArquivoOcorrencia("12.345.678/0001-90", "x", dia),
              "12.345.678/0001-9003122024.xml");
    // An empty answer has no file, hence no name.
    EXPECT_EQ(registration::nomeArquivoOcorrencia("1", "", dia), "");
    // LF, CR LF and a lone CR each become one CR LF, and a last line without an end gets one.
    EXPECT_EQ(registration::textoArquivoOcorrencia("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd\r\n");
    // Blank lines survive, and a text that already ends its last line gets no second end.
    EXPECT_EQ(registration::textoArquivoOcorrencia("a\n\nb\n"), "a\r\n\r\nb\r\n");
    EXPECT_EQ(registration::textoArquivoOcorrencia(""), "");
}
