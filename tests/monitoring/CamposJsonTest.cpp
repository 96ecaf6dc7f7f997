/*
 * Pins down the text helpers of the monitoring with tables of input and expected output, without
 * database or service. One group looks up a member in a JSON answer, refusing text nested too
 * deeply before it is parsed. Another masks credentials by member name or known value while
 * leaving similar words alone. The last turns HTTP statuses and operation kinds into the texts
 * written to the integration log.
 */
#include "monitoring/CamposJson.h"
#include "monitoring/LogIntegracao.h"
#include "text/JsonLimitado.h"

#include <gtest/gtest.h>

namespace {

struct CasoCampo {
    const char* json;
    const char* nome;
    const char* esperado;
};

TEST(CamposJsonTest, SearchesDepthFirstInMemberOrder) {
    // Names match without regard to case or surrounding spaces, and an object is searched before
    // the member after it. An empty value inside a nested object lets the search go on, so "9" is
    // found, but an empty match at the top level ends it. A list is entered through its first
    // object; an empty list or one of plain values ends the search with nothing. Characters
    // outside ASCII come back as "?".
    const CasoCampo casos[] = {
        {R"({"data":{"success":true}})", "success", "true"},
        {R"({"success":true,"data":"77"})", "data", "77"},
        {R"({"list":[1,2],"data":"x"})", "data", ""},
        {R"({"list":[],"data":"x"})", "data", ""},
        {"não é json", "data", ""},
        {R"([{"data":"1"}])", "data", ""},
        {R"({"itens":[{"id":5},{"id":6}]})", "id", "5"},
        {R"({" Success ":false})", "success", "false"},
        {R"({"a":{"id":""},"id":"9"})", "id", "9"},
        {R"({"a":{"b":"1"},"a2":{"id":12.5}})", "ID", "12.5"},
        {R"({"id":"","outro":{"id":"3"}})", "id", ""},
        {R"({"nome":"São Paulo"})", "nome", "S?o Paulo"},
        {R"({"x":null,"y":"2"})", "x", ""},
        {R"({"o":{"p":{"q":"fundo"}},"q":"raso"})", "q", "fundo"},
    };
    for (const CasoCampo& caso : casos)
        EXPECT_EQ(monitoring::getCamposJsonString(QString::fromUtf8(caso.json), caso.nome),
                  QString::fromUtf8(caso.esperado))
            << caso.json << " / " << caso.nome;
}

// Nesting past the limit is refused before parsing, whatever the search or the reader; brackets
// inside strings (escaped quotes included) are text.
TEST(CamposJsonTest, AnswersNestedPastTheLimitAreNotJson) {
    // Builds the given number of nested objects around a 1: two levels give {"id":{"id":1}}.
    const auto aninhado = [](int niveis) {
        QByteArray texto;
        for (int i = 0; i < niveis; ++i)
            texto += R"({"id":)";
        return texto + "1" + QByteArray(niveis, '}');
    };
    const int limite = shell::kProfundidadeJsonMaxima;
    // The limit itself is still accepted and one level more is refused. Opening brackets count
    // even when they are never closed.
    EXPECT_FALSE(shell::aninhamentoJsonExcede(aninhado(limite)));
    EXPECT_TRUE(shell::aninhamentoJsonExcede(aninhado(limite + 1)));
    EXPECT_TRUE(shell::aninhamentoJsonExcede(QByteArray(limite + 1, '[')));
    // The escaped quote does not end the string, so the brackets after it are still text and the
    // real depth is one.
    EXPECT_FALSE(shell::aninhamentoJsonExcede(R"({"a":")" + QByteArray(500, '[') + R"(\"[["})"));
    // A matching member that holds an object is searched further, down to the innermost value.
    EXPECT_EQ(monitoring::getCamposJsonString(aninhado(limite), "id"), "1");
    EXPECT_EQ(monitoring::getCamposJsonString(aninhado(50000), "id"), "");
    EXPECT_FALSE(monitoring::lerObjetoJson(aninhado(50000)).has_value());
    // Text nested too deeply is not reported as JSON of another type either; it counts as no JSON
    // at all.
    EXPECT_FALSE(monitoring::jsonNaoObjeto(aninhado(50000)));
}

TEST(CamposJsonTest, MasksCredentialMembersAndKnownSecrets) {
    // Three routes to a mask: the member name alone, a known secret in plain text, and a known
    // secret whose slash was escaped as \/.
    EXPECT_EQ(monitoring::mascararSegredos(R"({"token":"abc/def12","n":1})"),
              R"({"token":"****","n":1})");
    EXPECT_EQ(monitoring::mascararSegredos("falhou com segredo-1234 aqui", {"segredo-1234"}),
              "falhou com **** aqui");
    EXPECT_EQ(monitoring::mascararSegredos(R"({"erro":"senha x\/y-seg recusada"})", {"x/y-seg"}),
              R"({"erro":"senha **** recusada"})");
}

// A secret is masked where it stands whole; data that merely reads like it stays.
TEST(CamposJsonTest, MaskingKeepsDataThatReadsLikeASecret) {
    // "Centro" is the secret here. As the whole value of an unrelated member it stays, but as a
    // separate word in longer text it is masked. CentroOeste and Centro_2 stay because the word
    // runs on. In the form data, "password" as the value of grant_type is not taken for a member
    // name.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {R"({"bairro":"Centro","senha":"Centro"})", R"({"bairro":"Centro","senha":"****"})"},
        {R"({\"bairro\":\"Centro\",\"password\":\"Centro\"})",
         R"({\"bairro\":\"Centro\",\"password\":\"****\"})"},
        {"CentroOeste e Centro_2 ficam; Centro sai", "CentroOeste e Centro_2 ficam; **** sai"},
        {"grant_type=password&password=Centro&x=1", "grant_type=password&password=****&x=1"},
        {R"({"rua":"Rua do Centro"})", R"({"rua":"Rua do ****"})"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(monitoring::mascararSegredos(caso.texto, {"Centro"}), caso.esperado)
            << caso.texto;
}

TEST(LogIntegracaoTest, StatusTextsAndKindWords) {
    // The values sit on the edges of the ranges: 299 and 300, 414 and 415, 511 and 512. 999 has a
    // text of its own.
    const std::pair<int, const char*> situacoes[] = {
        {200, "Integração Concluida"},
        {204, "Integração Concluida"},
        {299, "Integração Concluida"},
        {300, "Integração Pendente (Cliente)"},
        {404, "Integração Pendente (Cliente)"},
        {414, "Integração Pendente (Cliente)"},
        {415, "ERRO DESCONHECIDO"},
        {422, "ERRO DESCONHECIDO"},
        {0, "ERRO DESCONHECIDO"},
        {500, "Integração Pendente (Servidor)"},
        {503, "Integração Pendente (Servidor)"},
        {511, "Integração Pendente (Servidor)"},
        {512, "ERRO DESCONHECIDO"},
        {999, "Integração Pendente (Falha)"},
    };
    for (const auto& [status, texto] : situacoes) {
        EXPECT_EQ(monitoring::situacaoIntegracao(status), QString::fromUtf8(texto)) << status;
        // Integer division singles out the 2xx range: 299 / 100 is 2 and gives 0, while 300 / 100
        // is 3 and gives 1, left to resolve.
        EXPECT_EQ(monitoring::resolveIntegracao(status), status / 100 == 2 ? 0 : 1) << status;
    }
    EXPECT_EQ(monitoring::identificadorComTipo("Atualização Token", 0),
              "Atualização Token INCLUSÃO");
    // With an empty identifier only the kind word is left, without a leading space. An unknown
    // kind such as 7 adds nothing.
    EXPECT_EQ(monitoring::identificadorComTipo("", 2), "CONSULTA");
    EXPECT_EQ(monitoring::identificadorComTipo("X", 1), "X ALTERAÇÃO");
    EXPECT_EQ(monitoring::identificadorComTipo("X", 3), "X EXCLUSÃO");
    EXPECT_EQ(monitoring::identificadorComTipo("X", 4), "X PATCH");
    EXPECT_EQ(monitoring::identificadorComTipo("X", 7), "X");
}

} // namespace
