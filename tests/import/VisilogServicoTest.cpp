/*
 * Drives the route import against a simulated SOAP service and checks what is sent, stored, shown
 * to the user or thrown. SetUp stores the layout and login as parameters and writes the address
 * and account to a temporary settings file, whose path travels in an environment variable. A test
 * then scripts the fake's next answer, calls the import and reads the fake's recorded requests,
 * the interaction messages or the tables. Failure tests take a snapshot of the data first and
 * compare it afterwards. The last test needs neither the database nor the service.
 */
#include "ImportFixture.h"
#include "import/DespachoRetorno.h"
#include "import/ServicoRotasVisilog.h"
#include "peers/FakeVisilogRotas.h"
#include "shell/Erro.h"

#include <QTemporaryFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

using peers::FakeVisilogRotas;

namespace {

// The text of the first element of that name in the document.
QString elemento(const std::string& xml, const QString& nome) {
    // Names are compared without their namespace prefix. The reader also reports its end on a
    // parse error, so malformed text gives an empty string instead of looping.
    QXmlStreamReader leitor(QByteArray::fromStdString(xml));
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == nome)
            return leitor.readElementText();
    return {};
}

} // namespace

// The routes request against the simulated service, with the installation settings in a
// temporary file.
class VisilogServicoTest : public ImportFixture {
  protected:
    // A skip raised in the base SetUp only leaves that function, so it has to be tested again here
    // before parameters are written.
    void SetUp() override {
        ImportFixture::SetUp();
        if (IsSkipped())
            return;
        // Layout 2 is the one this import accepts. The password holds a double quote so that the
        // tests see whether it is escaped inside the JSON.
        parametros({{"LAYOUT_EXPORTACAO_DADOS", 2},
                    {"USUARIO_WS_VISILOG", "ana"},
                    {"SENHA_WS_VISILOG", "s\"e"}});
        configurar(servico.endereco());
    }
    void TearDown() override {
        // The variable belongs to the whole process. Left set, it would point later tests at a
        // temporary file that goes away with this fixture.
        qunsetenv("ROTEIRIZACAO_CONFIG");
        ImportFixture::TearDown();
    }
    // Can be called again inside a test to point the import at another address.
    void configurar(const std::string& endereco) {
        ASSERT_TRUE(config.open());
        // Drops the previous settings, so a second call replaces them instead of appending a
        // second section.
        config.resize(0);
        config.write(("[Visilog]\nEndereco=" + endereco + "\nNamespace=" +
                      FakeVisilogRotas::espacoNomes + "\nConta=123\nLocal=007\nTempoLimite=1500\n")
                         .c_str());
        // The file stays open, so the text must leave the buffer before the import opens the same
        // path.
        config.flush();
        qputenv("ROTEIRIZACAO_CONFIG", config.fileName().toUtf8());
    }

    // GoogleTest builds a new fixture for each test, so request counts and scripted answers start
    // afresh.
    FakeVisilogRotas servico;
    QTemporaryFile config;
};
KORVA_BOTH_BACKENDS(VisilogServicoTest);

TEST_P(VisilogServicoTest, RequestCarriesTheAccountAndThePeriodInOrder) {
    // The fake answers "T|[]" and the caller gets "[]": the part up to the bar is not handed on.
    servico.setRotas("T|[]");
    EXPECT_EQ(importacao::buscarRotasVisilog(1, "01/03/2024", "31/03/2024"), "[]");
    ASSERT_EQ(servico.requestCount(), 1u);
    const auto pedido = servico.requests()[0];
    EXPECT_EQ(pedido.header("SOAPAction"), "\"http://visilog.test/getRotasPer\"");
    // The account goes as a bare number and the place as text, which keeps the zeros of 007. The
    // password s"e appears as s\"e, the JSON escape, because the XML reader has already undone any
    // XML escaping.
    EXPECT_EQ(elemento(pedido.body, "SeacAut"),
              "[{\"AUT_CONTA\":123,\"AUT_LOCAL\":\"007\",\"AUT_SENHA\":\"s\\\"e\","
              "\"AUT_USUARIO\":\"ana\"}]");
    EXPECT_NE(pedido.body.find("<getRotasPer xmlns=\"http://visilog.test/\">"), std::string::npos)
        << pedido.body;
    // Position of a tag in the raw body. Some names are searched without the closing bracket, so
    // an element with attributes or an empty one written as a single tag matches too.
    const auto ordem = [&](const char* elemento) { return pedido.body.find(elemento); };
    EXPECT_LT(ordem("<SeacAut>"), ordem("<Lote"));
    EXPECT_LT(ordem("<Lote"), ordem("<status"));
    EXPECT_LT(ordem("<status"), ordem("<codRota"));
    EXPECT_LT(ordem("<codRota"), ordem("<dateI>01/03/2024</dateI>"));
    EXPECT_LT(ordem("<dateI>"), ordem("<dateF>31/03/2024</dateF>"));
}

TEST_P(VisilogServicoTest, EmptyPeriodWarnsAndImportsNothing) {
    // An empty return marks a period without routes. It differs from a failed import, which
    // returns a result of -1.
    EXPECT_FALSE(importacao::importarRotasVisilog(1, "01/03/2024", "31/03/2024"));
    EXPECT_EQ(interacao.texts("warning"),
              QStringList{"Não foi Encontrada rotas Ativas nesse Período!"});
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 0);
}

TEST_P(VisilogServicoTest, AnswerOfThePeriodIsImported) {
    // One route with the single order 1001, so exactly one order must end up linked to a romaneio.
    servico.setRotas("[{\"ROT_PLACA\":\"ABC1234\",\"ROT_CODROTA\":1,\"ROT_LISTPED\":"
                     "[{\"PED_DOC\":1001,\"PED_ROTA_SEQ\":1,\"PED_ROTA\":4}]}]");
    const auto r = importacao::importarRotasVisilog(1, "01/03/2024", "31/03/2024");
    ASSERT_TRUE(r);
    EXPECT_GT(r->resultado, 0);
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);
}

// These failures come out as exceptions, unlike a broken envelope, which the import reports itself
// and turns into a result of -1.
TEST_P(VisilogServicoTest, ServiceFailuresReachTheCallerAndWriteNothing) {
    struct Caso {
        const char* nome;
        // Arms the failure. It runs just before the call, so each case meets only its own.
        std::function<void()> preparar;
        QString esperado;
    };
    // The refused connection has to stay last: it rewrites the settings with another address, and
    // a case after it would no longer reach the fake.
    const QList<Caso> casos{
        {"falha SOAP", [&] { servico.enqueue(FakeVisilogRotas::falha("Conta bloqueada")); },
         "Conta bloqueada"},
        {"não é XML",
         [&] {
             servico.enqueue({200, "<<<lixo", {}});
         },
         "não é um documento SOAP"},
        {"tempo esgotado",
         [&] {
             // The answer is held for 4000 ms, beyond the TempoLimite of 1500 in the settings, so
             // the import gives up before it arrives.
             servico.enqueue({200, "", std::chrono::milliseconds(4000)});
         },
         "Falha"},
        {"recusado", [&] { configurar("http://127.0.0.1:1/x"); }, "Falha"},
    };
    const auto antes = fotografia();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.preparar();
        try {
            importacao::importarRotasVisilog(1, "01/03/2024", "31/03/2024");
            // Reached only when nothing was thrown; without it a call that succeeded would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const shell::Erro& e) {
            EXPECT_TRUE(e.text().contains(caso.esperado)) << e.text().toStdString();
            EXPECT_FALSE(e.text().contains("s\"e")); // the password never shows
        }
        EXPECT_EQ(fotografia(), antes);
    }
}

TEST_P(VisilogServicoTest, AFaultThatEchoesTheRequestDoesNotShowThePassword) {
    const QString senha = R"(p@ss/"w0rd)";
    parametros({{"USUARIO_WS_VISILOG", "ana"}, {"SENHA_WS_VISILOG", senha}});
    // Built by the same function that builds the request, so the echoes carry the password just as
    // it was sent.
    const std::string seacAut = importacao::montarSeacAut("123", "007", senha, "ana").toStdString();
    // The peer may repeat the text as received, quoted inside another JSON text, or
    // percent-encoded.
    const std::string ecos[] = {
        seacAut,
        nlohmann::json(seacAut).dump(),
        QUrl::toPercentEncoding(QString::fromStdString(seacAut)).toStdString(),
    };
    // Each level of JSON adds escapes: the quote in the password is \" inside SeacAut and \\\"
    // once SeacAut is itself dumped as a JSON string.
    const QStringList formas{senha, R"(p@ss/\"w0rd)", R"(p@ss/\\\"w0rd)", "p%40ss%2F%22w0rd"};
    for (const std::string& eco : ecos) {
        SCOPED_TRACE(eco);
        servico.enqueue(FakeVisilogRotas::falha("SeacAut inválido: " + eco));
        try {
            importacao::buscarRotasVisilog(1, "01/03/2024", "31/03/2024");
            ADD_FAILURE() << "no error";
        } catch (const shell::Erro& e) {
            // Masking must leave the service's own reason readable, so the text before the echo
            // has to survive.
            EXPECT_TRUE(e.text().contains("SeacAut inválido: ")) << e.text().toStdString();
            for (const QString& forma : formas)
                EXPECT_FALSE(e.text().contains(forma)) << e.text().toStdString();
        }
    }
}

// An envelope cut short or with broken markup is not used, even when its result is whole.
TEST_P(VisilogServicoTest, BrokenEnvelopeFailsThroughTheGeneralPathWithTheReason) {
    const std::string rotas = "[{\"ROT_PLACA\":\"ABC1234\",\"ROT_CODROTA\":1,\"ROT_LISTPED\":"
                              "[{\"PED_DOC\":1001,\"PED_ROTA_SEQ\":1,\"PED_ROTA\":4}]}]";
    const std::string inteiro = FakeVisilogRotas::resultado(rotas).body;
    // The cuts below count back by this length, so they rely on the fake's body ending in exactly
    // this tag.
    const std::string fim = "</soap:Envelope>";
    // The first case loses part of the routes. In the other two the routes are complete and only
    // the markup after them is wrong, which must be enough to reject the answer.
    const QList<std::pair<const char*, std::string>> casos{
        {"cortado no resultado", inteiro.substr(0, inteiro.find("PED_ROTA_SEQ"))},
        {"cortado depois do resultado", inteiro.substr(0, inteiro.size() - fim.size())},
        {"marcação quebrada depois do resultado",
         inteiro.substr(0, inteiro.size() - fim.size()) + "<x></y>" + fim},
    };
    const auto antes = fotografia();
    for (const auto& [nome, corpo] : casos) {
        SCOPED_TRACE(nome);
        // Messages pile up across the cases, and the check below expects exactly one.
        interacao.messages.clear();
        servico.enqueue({200, corpo, {}});
        const auto r = importacao::importarRotasVisilog(1, "01/03/2024", "31/03/2024");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->resultado, -1);
        ASSERT_EQ(interacao.messages.size(), 1);
        // The expected text stops before the column number, which depends on where each case
        // breaks.
        EXPECT_TRUE(interacao.texts("error").value(0).startsWith(
            "Não foi possível importar o arquivo. Ocorreu o seguinte erro: A resposta do serviço "
            "de rotas Visilog não é um documento bem formado (linha 1, coluna "))
            << interacao.texts().join('\n').toStdString();
        EXPECT_EQ(fotografia(), antes);
    }
}

// Only a Visilog company asks the routes service.
TEST_P(VisilogServicoTest, OtherLayoutsAreRefusedBeforeAnyRequest) {
    // A usable answer is ready, so a request that slipped through would be answered and show up in
    // the count at the end.
    servico.setRotas("[{\"ROT_PLACA\":\"ABC1234\",\"ROT_CODROTA\":1,\"ROT_LISTPED\":[]}]");
    const auto antes = fotografia();
    // The values around the accepted layout 2. The message must name the company and the layout
    // that was found.
    for (int layout : {1, 3, 4, 5}) {
        SCOPED_TRACE(layout);
        parametros({{"LAYOUT_EXPORTACAO_DADOS", layout}});
        try {
            importacao::importarRotasVisilog(1, "01/03/2024", "31/03/2024");
            ADD_FAILURE() << "no error";
        } catch (const shell::Erro& e) {
            EXPECT_EQ(e.text(), QString("O layout de exportação da empresa 1 (%1) não importa as "
                                        "rotas Visilog.")
                                    .arg(layout));
        }
        EXPECT_EQ(fotografia(), antes);
    }
    EXPECT_EQ(servico.requestCount(), 0u);
    EXPECT_TRUE(interacao.messages.isEmpty());
}

TEST_P(VisilogServicoTest, DescriptionGivesThePortsAddressAndNamespace) {
    // The object obtained from the address must report the fake's own address and namespace, and a
    // call made through it must reach the fake and bring back its result.
    const auto servicoWsdl =
        importacao::obterServicoVisilog(true, QString::fromStdString(servico.endereco()));
    EXPECT_EQ(servicoWsdl->endereco().toStdString(), servico.endereco());
    EXPECT_EQ(servicoWsdl->espacoNomes(), FakeVisilogRotas::espacoNomes);
    servico.setRotas("[1]");
    EXPECT_EQ(servicoWsdl->getRotasPer("[]", {}, {}, {}, "01/01/2024", "02/01/2024"), "[1]");
}

TEST(SeacAut, MembersInOrderWithTextsEscaped) {
    EXPECT_EQ(importacao::montarSeacAut("42", "001", "a\\b", "u"),
              "[{\"AUT_CONTA\":42,\"AUT_LOCAL\":\"001\",\"AUT_SENHA\":\"a\\\\b\","
              "\"AUT_USUARIO\":\"u\"}]");
    // The account goes as stored, its leading zero kept.
    EXPECT_EQ(
        importacao::montarSeacAut("045", "001", "", ""),
        "[{\"AUT_CONTA\":045,\"AUT_LOCAL\":\"001\",\"AUT_SENHA\":\"\",\"AUT_USUARIO\":\"\"}]");
    // The account is written without quotes, so only digits may pass. The last value would
    // otherwise close the number and add a second AUT_LOCAL member.
    for (const char* conta : {"x", "", "4 5", "-45", "45,\"AUT_LOCAL\":1"})
        EXPECT_THROW(importacao::montarSeacAut(conta, "001", "", ""), shell::Erro) << conta;
}
