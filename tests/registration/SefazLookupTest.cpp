/*
 * Covers the lookup of a CNPJ in a state, from the stored settings through the cache to the
 * request and the reading of its answer. ConsultaCNPJ() returns 0 for enabled, 1 for not enabled
 * and -1 for no usable answer; the details stay in XMLCadastro and a failed cache write in
 * aviso(). The fake manager answers by its own rule unless a test enqueues a reply. requestCount()
 * and cacheRows() together show where an answer came from and whether it was kept.
 */
#include "EdocFixture.h"
#include "registration/ParametrosEDoc.h"
#include "registration/Sefaz.h"

#include <QSqlQuery>

using namespace std::chrono_literals;
using registration::TF_SEFAZ;

namespace {

const char* const kSemParametros = "Parametros NFE não configurado para a empresa";

// A registration answer of exactly the given length (padding inside an element of its own).
std::string respostaComTamanho(int tamanho) {
    std::string resposta =
        peers::retConsCad("111", "44555666000177", "SP", {{"110000000000", "1", "CLIENTE"}});
    const std::string abre = "<xObs>", fecha = "</xObs>";
    // Lengths are counted as QString characters because accented letters take two bytes in UTF-8.
    // The two tags take 13, so an answer of 500 characters padded to 4001 needs 3488 x's. The
    // wanted length must not be below the answer plus 13, or the count turns negative.
    const int preenchimento = tamanho - static_cast<int>(QString::fromStdString(resposta).size() +
                                                         abre.size() + fecha.size());
    return resposta + abre + std::string(preenchimento, 'x') + fecha;
}

} // namespace

class SefazLookupTest : public EdocFixture {
  protected:
    void SetUp() override {
        EdocFixture::SetUp();
        sefaz.setTempoLimite(5000);
    }

    int cacheRows() { return count("KORVA.CACHE_CADASTRO"); }

    TF_SEFAZ sefaz;
};
KORVA_BOTH_BACKENDS(SefazLookupTest);

TEST_P(SefazLookupTest, AnswersByTheRegistrationSituation) {
    // The return value follows the registration's situation: "1" gives 0, and "0" in the second
    // lookup gives 1.
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, "111");
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoCadastro, "1");
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, "Consulta cadastro com uma ocorrência");
    EXPECT_EQ(sefaz.XMLCadastro.IE, "110000000000");
    EXPECT_EQ(sefaz.XMLCadastro.Cidade, "SAO PAULO");
    EXPECT_TRUE(sefaz.XMLCadastro.XML.contains("<retConsCad"));
    EXPECT_EQ(sefaz.FDocumento, "44555666000177");
    EXPECT_EQ(sefaz.FTipoDocumento, registration::tdCNPJ);

    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000170", "SP", 1), 1);
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoCadastro, "0");

    // The first recorded request is the one for the enabled CNPJ.
    const peers::RecordedRequest pedido = manager.requests().front();
    EXPECT_EQ(pedido.method, "GET");
    EXPECT_EQ(pedido.path, "/ManagerAPIWeb/nfe/conscad");
    // The group's blank is percent-encoded in the query but goes unencoded in the grupo header.
    EXPECT_EQ(pedido.query, "grupo=GRUPO%201&cnpj=11222333000181&CNPJConsCad=44555666000177&UF=SP");
    EXPECT_EQ(pedido.header("encode"), "true");
    EXPECT_EQ(pedido.header("cnpj"), kCnpjEmpresa);
    EXPECT_EQ(pedido.header("grupo"), "GRUPO 1");
    EXPECT_EQ(pedido.basicAuthUser, "api.korva");
}

TEST_P(SefazLookupTest, QueryValuesCannotChangeTheRequest) {
    // Both values fit the length limits, 19 of 20 characters and 2 of 2, so they reach the
    // request. Their &, =, / and # must be encoded, otherwise the CNPJ would bring in a second UF
    // or cut the query short.
    sefaz.ConsultaCNPJ("12.345/0001&UF=RJ#x", "S&", 1);
    ASSERT_EQ(manager.requestCount(), 1u);
    const peers::RecordedRequest pedido = manager.requests().front();
    EXPECT_EQ(pedido.query, "grupo=GRUPO%201&cnpj=11222333000181"
                            "&CNPJConsCad=12.345%2F0001%26UF%3DRJ%23x&UF=S%26");
    EXPECT_EQ(pedido.params.size(), 4u);
    EXPECT_EQ(pedido.param("CNPJConsCad"), "12.345/0001&UF=RJ#x");
    EXPECT_EQ(pedido.param("UF"), "S&");
}

TEST(SefazRequestTest, CustomHeadersInOrderAndAddressRule) {
    // The values are, in order: CNPJ, host, port, group, user and password.
    registration::ParametrosEDoc p{"11222333000181", "mgr.local", "8080", "G", "u", "Segredo!"};
    const net::HttpRequest requisicao = registration::montarRequisicao(p, "1", "SP", 12000);
    ASSERT_EQ(requisicao.headers.size(), 3);
    EXPECT_EQ(requisicao.headers[0], qMakePair(QByteArray("encode"), QByteArray("true")));
    EXPECT_EQ(requisicao.headers[1], qMakePair(QByteArray("cnpj"), QByteArray("11222333000181")));
    EXPECT_EQ(requisicao.headers[2], qMakePair(QByteArray("grupo"), QByteArray("G")));
    EXPECT_TRUE(requisicao.basicAuth);
    EXPECT_EQ(requisicao.timeoutMs, 12000);
    // The password belongs to basic authentication and must not show up in the address.
    EXPECT_FALSE(requisicao.url.toString().contains(p.senha));

    const struct {
        const char* host;
        const char* esperado;
    } enderecos[] = {
        {"mgr.local", "http://mgr.local:8080"},
        {"https://mgr.local", "https://mgr.local:8080"},
        {"http://10.0.0.5", "http://10.0.0.5:8080"},
        {"  http://mgr.local", "  http://mgr.local:8080"}, // kept as stored
        {" mgr.local", "http:// mgr.local:8080"},
    };
    for (const auto& caso : enderecos) {
        p.host = caso.host;
        EXPECT_EQ(registration::enderecoBase(p), caso.esperado) << caso.host;
    }
}

TEST_P(SefazLookupTest, HostStoredWithItsSchemeIsUsedAsIs) {
    configurar("http://127.0.0.1");
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    EXPECT_EQ(manager.requestCount(), 1u);
}

// A refusal is cached just like an approval, and the cached text gives the same return value and
// fields as the first answer. CNPJ and state together form the key.
TEST_P(SefazLookupTest, SecondLookupWithinADayComesFromTheCache) {
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000170", "SP", 1), 1);
    const QString primeira = sefaz.XMLCadastro.XML;
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000170", "SP", 1), 1);
    EXPECT_EQ(manager.requestCount(), 1u);
    EXPECT_EQ(sefaz.XMLCadastro.XML, primeira);
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoCadastro, "0");
    EXPECT_EQ(cacheRows(), 1);

    sefaz.ConsultaCNPJ("44555666000170", "RJ", 1); // another state is another entry
    EXPECT_EQ(manager.requestCount(), 2u);
    EXPECT_EQ(cacheRows(), 2);
}

TEST_P(SefazLookupTest, StaleOrStatuslessCacheRowsAreNotUsed) {
    // The old row says "0" while the manager says "1", so a return of 1 would show that the old
    // row had been used.
    const std::string atual = peers::retConsCad("111", "1", "SP", {{"1", "0", "X"}});
    insert("KORVA.CACHE_CADASTRO", {{"CNPJ", "44555666000177"},
                                    {"UF", "SP"},
                                    {"XML", QString::fromStdString(atual)},
                                    {"DATA", servidor().addSecs(-25 * 3600)}});
    // This row is recent enough but has no cStat, so it cannot decide anything and the manager is
    // asked.
    insert("KORVA.CACHE_CADASTRO", {{"CNPJ", "44555666000188"},
                                    {"UF", "SP"},
                                    {"XML", "<xMotivo>sem status</xMotivo>"},
                                    {"DATA", servidor()}});
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0); // not the stale "0"
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000188", "SP", 1), 0);
    EXPECT_EQ(manager.requestCount(), 2u);
    // The new answer replaces the old row for the same key. Age-based removal does not explain it,
    // as 25 hours ago is still later than midnight two days back.
    EXPECT_EQ(count("KORVA.CACHE_CADASTRO", "CNPJ = '44555666000177'"), 1);
}

TEST_P(SefazLookupTest, LongAnswerIsUsedButNotCached) {
    // 4000 characters is the most the cache takes. The longer answer is used but not stored, so
    // the same CNPJ causes a second request, whose answer just fits.
    manager.enqueue({200, respostaComTamanho(4001)});
    manager.enqueue({200, respostaComTamanho(4000)});
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    EXPECT_EQ(sefaz.XMLCadastro.XML.size(), 4001);
    EXPECT_EQ(cacheRows(), 0);
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    EXPECT_EQ(manager.requestCount(), 2u);
    EXPECT_EQ(count("KORVA.CACHE_CADASTRO", "CNPJ = '44555666000177'"), 1);
}

TEST_P(SefazLookupTest, EveryWriteRemovesRowsOlderThanTheDayBeforeYesterday) {
    const QDate hoje = servidor().date();
    // Inserts a cache row of a chosen age; the short CNPJ values only tell the rows apart.
    const auto guardar = [&](const QString& cnpj, const QDateTime& quando) {
        insert("KORVA.CACHE_CADASTRO",
               {{"CNPJ", cnpj}, {"UF", "SP"}, {"XML", "<cStat>111</cStat>"}, {"DATA", quando}});
    };
    // The bound is midnight at the start of the day before yesterday, itself included. With today
    // the 10th, a row from the 8th at 00:00:00 goes and one from a second later stays.
    guardar("1", QDateTime(hoje.addDays(-2), QTime(0, 0, 0)));  // at the bound: removed
    guardar("2", QDateTime(hoje.addDays(-3), QTime(12, 0, 0))); // older: removed
    guardar("3", QDateTime(hoje.addDays(-2), QTime(0, 0, 1)));  // kept
    guardar("4", QDateTime(hoje.addDays(-1), QTime(23, 0, 0))); // kept
    // This lookup finds no cached answer, so it stores one, and that write does the removal.
    sefaz.ConsultaCNPJ("44555666000177", "SP", 1);
    EXPECT_EQ(count("KORVA.CACHE_CADASTRO", "CNPJ IN ('1', '2')"), 0);
    EXPECT_EQ(count("KORVA.CACHE_CADASTRO", "CNPJ IN ('3', '4')"), 2);
}

TEST_P(SefazLookupTest, CacheWriteLeavesTheCallersTransactionToTheCaller) {
    // With a transaction already open, the cache write joins it and neither commits nor rolls
    // back, so the rollback takes the row away again.
    connection().startTransaction();
    sefaz.ConsultaCNPJ("44555666000177", "SP", 1);
    EXPECT_TRUE(connection().inTransaction());
    connection().rollback();
    EXPECT_EQ(cacheRows(), 0);

    // With none open, the lookup must finish its own transaction: the row stays and nothing is
    // left open.
    sefaz.ConsultaCNPJ("44555666000177", "SP", 1);
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(cacheRows(), 1);
}

TEST_P(SefazLookupTest, MissingSettingsGiveTheReasonAndNoRequest) {
    db::execute("DELETE FROM KORVA_NFE.PARAMETROS");
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, kSemParametros);
    EXPECT_TRUE(sefaz.XMLCadastro.SituacaoRetorno.isEmpty());

    // Settings are looked up by the company passed in, so a row for company 2 is no help to
    // company 1.
    insert("KORVA_NFE.PARAMETROS", {{"CODIGO_EMPRESA", 2}, {"EDOC_HOST", "127.0.0.1"}});
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), -1); // another company's only
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, kSemParametros);

    EXPECT_EQ(manager.requestCount(), 0u);
    EXPECT_EQ(cacheRows(), 0);
}

// A blank or malformed address fails as the connection would, naming the setting; nothing is
// asked.
TEST_P(SefazLookupTest, BadManagerAddressNamesWhatIsWrong) {
    struct Caso {
        // QVariant lets a case store NULL, or a port number out of range, as the setting.
        QVariant host;
        QVariant porta;
        QString motivo;
    };
    const QList<Caso> casos{
        {QVariant(), manager.port(),
         "Endereço do gerenciador de documentos (EDOC_HOST) em branco."},
        {"  ", manager.port(), "Endereço do gerenciador de documentos (EDOC_HOST) em branco."},
        {"127.0.0.1", QVariant(), "Porta do gerenciador de documentos (EDOC_PORTA) em branco."},
        {"127.0.0.1", 70000, "Porta do gerenciador de documentos (EDOC_PORTA) inválida: 70000"},
        {"mgr local", manager.port(),
         "Endereço do gerenciador de documentos (EDOC_HOST) inválido: mgr local"},
        {"http://", manager.port(),
         "Endereço do gerenciador de documentos (EDOC_HOST) inválido: http://"},
    };
    for (const Caso& caso : casos) {
        // Only host and port change, so the reason can come from nothing else. No case succeeds,
        // the cache stays empty, and one CNPJ can serve them all.
        db::execute("UPDATE KORVA_NFE.PARAMETROS SET EDOC_HOST = :h, EDOC_PORTA = :p",
                    {{"h", caso.host}, {"p", caso.porta}});
        EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), -1) << caso.motivo.toStdString();
        EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, caso.motivo);
    }
    EXPECT_EQ(manager.requestCount(), 0u);

    // The address matters only when a request must go: a cached answer still decides.
    db::execute("UPDATE KORVA_NFE.PARAMETROS SET EDOC_HOST = NULL");
    insert("KORVA.CACHE_CADASTRO",
           {{"CNPJ", "44555666000177"},
            {"UF", "SP"},
            {"XML", QString::fromStdString(peers::retConsCad("111", "1", "SP", {{"1", "1", "X"}}))},
            {"DATA", servidor()}});
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    EXPECT_EQ(manager.requestCount(), 0u);
}

// Input the cache could not hold is refused before any request.
TEST_P(SefazLookupTest, OverLongCnpjOrStateIsRefusedBeforeAnyRequest) {
    // 21 characters, one more than the limit; the state below is also one too long. The reason
    // quotes the refused value.
    EXPECT_EQ(sefaz.ConsultaCNPJ("445556660001770000000", "SP", 1), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno,
              "CNPJ com mais de 20 caracteres: 445556660001770000000");
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SPX", 1), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, "UF com mais de 2 caracteres: SPX");
    EXPECT_EQ(manager.requestCount(), 0u);
}

// A valid answer that cannot be kept (the database is read-only) is still the answer; the
// cache failure is a warning.
TEST_P(SefazLookupTest, AGoodAnswerSurvivesAFailedCacheWrite) {
    // Each backend has its own switch for refusing writes while reads go on, so settings and cache
    // can still be read.
    const QString somenteLeitura = backend() == testsupport::Backend::Sqlite
                                       ? "PRAGMA query_only = ON"
                                       : "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY";
    ASSERT_TRUE(QSqlQuery(hostSession()).exec(somenteLeitura));
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, "111");
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoCadastro, "1");
    EXPECT_TRUE(sefaz.aviso().startsWith("Resposta não guardada no cache de consultas: "))
        << sefaz.aviso().toStdString();
    // The failed write must not leave its transaction open, or later work on the connection would
    // fall into it.
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(cacheRows(), 0);

    const QString escrita = backend() == testsupport::Backend::Sqlite
                                ? "PRAGMA query_only = OFF"
                                : "SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE";
    ASSERT_TRUE(QSqlQuery(hostSession()).exec(escrita));
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), 0);
    // The warning belongs to one lookup: the next one that stores its answer clears it.
    EXPECT_TRUE(sefaz.aviso().isEmpty());
    EXPECT_EQ(cacheRows(), 1);
}

TEST_P(SefazLookupTest, DatabaseErrorReadingTheCacheEndsAsMinusOne) {
    // With the table renamed, the cache read fails before any request. The error does not leave
    // ConsultaCNPJ() as an exception but becomes -1 with a reason.
    ASSERT_TRUE(
        QSqlQuery(hostSession()).exec("ALTER TABLE KORVA.CACHE_CADASTRO RENAME TO CACHE_X"));
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), -1);
    EXPECT_TRUE(sefaz.XMLCadastro.SituacaoRetorno.isEmpty());
    EXPECT_FALSE(sefaz.XMLCadastro.MotivoRetorno.isEmpty());
    EXPECT_EQ(manager.requestCount(), 0u);
}

// Every way of getting no usable answer: -1, the reason, nothing cached, and the manager's
// password in no reason text.
TEST_P(SefazLookupTest, FailuresEndAsMinusOneWithTheirReason) {
    struct Caso {
        const char* nome;
        // Runs just before the lookup, to queue a reply or spoil a setting.
        std::function<void()> prepara;
        std::function<bool(const QString&)> motivoOk;
        bool guardada = false; // an answer with a status is kept even when it is not usable
    };
    const Caso casos[] = {
        {"manager exception text",
         [&] {
             // The exception marker, the bar and the semicolon are stripped, leaving only the
             // message.
             manager.enqueue({200, "EspdManNFeException|Certificado digital vencido;"});
         },
         [](const QString& m) { return m == "Certificado digital vencido"; }},
        {"generic exception text",
         [&] {
             // The word EXCEPTION, the bar and the semicolon are cut out of the text. The blanks
             // on both sides of the bar remain, hence the double space in the expected reason.
             manager.enqueue({200, "java.lang.EXCEPTION: falha | no banco;"});
         },
         [](const QString& m) { return m == "java.lang.: falha  no banco"; }},
        {"HTTP error",
         [&] {
             manager.enqueue({500, "erro interno"});
         },
         [](const QString& m) { return m.startsWith("HTTP 500"); }},
        {"wrong credentials",
         [&] { db::execute("UPDATE KORVA_NFE.PARAMETROS SET EDOC_SENHA = 'x'"); },
         [](const QString& m) { return m.startsWith("HTTP 401"); }},
        {"unexpected status",
         [&] {
             // Status 999 is no usable result, yet the answer carries a cStat and so is cached;
             // this is the one case that adds a row.
             manager.enqueue({200, peers::retConsCad("999", "1", "SP", {})});
         },
         [](const QString& m) { return !m.isEmpty(); }, true},
        {"empty answer",
         [&] {
             manager.enqueue({200, ""});
         },
         [](const QString& m) { return m == "Resposta vazia do gerenciador de documentos."; }},
        {"answer without a status",
         [&] {
             manager.enqueue({200, "<html>manutenção</html>"});
         },
         [](const QString& m) {
             return m == "Resposta do gerenciador de documentos sem situação (cStat).";
         }},
        {"unreachable manager",
         [&] {
             int porta = 0;
             {
                 // The inner block ends the peer's life, which leaves a port number that was valid
                 // a moment ago and has nobody listening.
                 peers::FakeHttpPeer fechado;
                 porta = fechado.port();
             }
             db::execute("UPDATE KORVA_NFE.PARAMETROS SET EDOC_PORTA = :p", {{"p", porta}});
         },
         [](const QString& m) { return !m.isEmpty(); }},
    };
    int documento = 10;
    for (const Caso& caso : casos) {
        // Restores good settings first, since an earlier case may have changed the password or
        // port; prepara must come after it.
        configurar("127.0.0.1");
        caso.prepara();
        // Each case gets its own CNPJ, ending in 11, 12 and so on, so an answer cached by one case
        // cannot serve the next.
        const QString cnpj = QString("445556660001%1").arg(++documento);
        const int antes = cacheRows();
        EXPECT_EQ(sefaz.ConsultaCNPJ(cnpj, "SP", 1), -1) << caso.nome;
        const QString motivo = sefaz.XMLCadastro.MotivoRetorno;
        EXPECT_TRUE(caso.motivoOk(motivo)) << caso.nome << ": " << motivo.toStdString();
        EXPECT_FALSE(motivo.contains(kSenha)) << caso.nome;
        EXPECT_EQ(cacheRows(), antes + (caso.guardada ? 1 : 0)) << caso.nome;
    }
    for (const peers::RecordedRequest& pedido : manager.requests())
        EXPECT_EQ((pedido.path + pedido.query).find(kSenha), std::string::npos);
}

TEST_P(SefazLookupTest, SlowAnswerPastTheTimeOut) {
    sefaz.setTempoLimite(400);
    // The reply itself is valid and enabled, so -1 can only come from the 400 ms limit running out
    // before the 3 s delay.
    manager.enqueue({200, peers::retConsCad("111", "1", "SP", {{"1", "1", "X"}}), 3s});
    EXPECT_EQ(sefaz.ConsultaCNPJ("44555666000177", "SP", 1), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, "Tempo limite de leitura esgotado (400 ms).");
    EXPECT_EQ(cacheRows(), 0);
}

// Several registrations for the CNPJ: the first enabled one or the client's own decides,
// otherwise the last one looked at.
TEST_P(SefazLookupTest, StatusOneHundredTwelveWalk) {
    // CGC and INSCRICAO_ESTADUAL are stored with punctuation while the answers carry digits only,
    // so finding the client's own registration means comparing without it.
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 1},
                                 {"RAZAO_SOCIAL", "CLIENTE A"},
                                 {"CGC", "12.345.678/0001-95"},
                                 {"INSCRICAO_ESTADUAL", "110.000.000.001"}});
    // ISENTO matches no registration, so for this client only an enabled one can end the walk
    // early.
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 2},
                                 {"RAZAO_SOCIAL", "CLIENTE B"},
                                 {"CGC", "98.765.432/0001-10"},
                                 {"INSCRICAO_ESTADUAL", "ISENTO"}});
    struct Caso {
        const char* cnpj;
        std::vector<peers::Cadastro> blocos;
        int resultado;
        const char* ieDecisivo;
    };
    // In the second case the client's own registration comes first and ends the walk with 1,
    // although an enabled one follows. In the third the enabled one comes first and gives 0 before
    // the client's own is reached. In the fourth neither rule applies, "2" not counting as
    // enabled, so the last entry, 5, decides. An answer without registrations gives -1 and an
    // empty IE.
    const Caso casos[] = {
        {"12345678000195",
         {{"220000000009", "0", "A"}, {"110000000002", "1", "B"}},
         0,
         "110000000002"},
        {"12345678000195",
         {{"110000000001", "0", "A"}, {"110000000002", "1", "B"}},
         1,
         "110000000001"},
        {"12345678000195",
         {{"110000000003", "1", "A"}, {"110000000001", "0", "B"}},
         0,
         "110000000003"},
        {"12345678000195", {{"3", "0", "A"}, {"4", "2", "B"}, {"5", "0", "C"}}, 1, "5"},
        {"98765432000110", {{"3", "0", "A"}, {"4", "0", "B"}, {"5", "1", "C"}}, 0, "5"},
        {"98765432000110", {}, -1, ""},
    };
    for (const Caso& caso : casos) {
        // The cases reuse two CNPJs, so without this the second would be answered from the first
        // one's cache row and its queued reply would stay unused.
        db::execute("DELETE FROM KORVA.CACHE_CADASTRO");
        manager.enqueue({200, peers::retConsCad("112", caso.cnpj, "SP", caso.blocos)});
        EXPECT_EQ(sefaz.ConsultaCNPJ(caso.cnpj, "SP", 1), caso.resultado) << caso.ieDecisivo;
        EXPECT_EQ(sefaz.XMLCadastro.IE, caso.ieDecisivo);
        EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, "112");
    }
}
