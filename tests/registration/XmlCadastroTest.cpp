/*
 * Runs the tag search, the substring test and the two exception-text functions on literal strings,
 * so no fixture is needed.
 */
#include "registration/XmlCadastro.h"

#include <gtest/gtest.h>

using namespace registration;

TEST(XmlCadastroTest, GetValueTagIsAPlainTextSearch) {
    struct Caso {
        const char* tag;
        const char* resposta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"cStat", "<a><cStat>111</cStat></a>", "111"},
        {"cStat", "<cStat>111</cStat><cStat>112</cStat>", "111"}, // the first one wins
        {"cStat", "<cStat>111", ""},                              // no closing tag
        {"cStat", "111</cStat>", ""},                             // no opening tag
        {"cStat", "<cStat versao=\"2\">111</cStat>", ""},         // attributes not recognised
        {"cStat", "<nfe:cStat>111</nfe:cStat>", ""},              // nor prefixes
        {"cStat", "</cStat><cStat>111", ""},                      // closing before opening
        {"cstat", "<cStat>111</cStat>", ""},                      // case-sensitive
    };
    // The lookup wants the exact text "<cStat>" and a "</cStat>" after it. Anything else gives an
    // empty string rather than an error, so a caller can't tell a missing tag from an empty one.
    for (const Caso& caso : casos)
        EXPECT_EQ(GetValueTag(caso.tag, caso.resposta), caso.esperado) << caso.resposta;
    EXPECT_TRUE(FindString("EXCEPTION", "java EXCEPTION x"));
    EXPECT_FALSE(FindString("EXCEPTION", "java Exception x"));
}

TEST(XmlCadastroTest, ManagerExceptionTextIsRecognisedAndCleaned) {
    EXPECT_TRUE(ehExcecaoDoGerenciador("EspdManNFeException|Certificado vencido;"));
    EXPECT_TRUE(ehExcecaoDoGerenciador("ERRO: EXCEPTION no servidor"));
    // Recognition depends on case: "exception" in small letters isn't enough.
    EXPECT_FALSE(ehExcecaoDoGerenciador("<cStat>111</cStat> exception"));

    EXPECT_EQ(limparExcecao("EspdManNFeException|Certificado vencido;"), "Certificado vencido");
    // Cleaning ignores case, unlike recognition. Here the leading "espdmannfeexception|", the ";"
    // and the inner "Exception|" all go, leaving "Falha na rede".
    EXPECT_EQ(limparExcecao("espdmannfeexception|Falha; na Exception|rede"), "Falha na rede");
    EXPECT_EQ(limparExcecao("EXCEPTION: tempo esgotado"), ": tempo esgotado");
}
