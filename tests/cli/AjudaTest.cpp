/*
 * Checks the program's help text from the outside: each test runs the program with some arguments
 * and looks at the exit code, the output and the error text. No run names a database, which shows
 * that help comes before any connection. The checks look for fragments, so wording around them may
 * change freely.
 */
#include "support/Roteirizacao.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// --help needs no database: every command's usage with its example, or one command's, in the
// language of --language (Portuguese without it).
TEST(AjudaTest, PrintsEveryCommandWithItsExampleInTheChosenLanguage) {
    const auto pt = testsupport::executarRoteirizacao({"--help"});
    ASSERT_EQ(pt.codigo, 0) << pt.erro.toStdString();
    EXPECT_THAT(pt.saida.toStdString(), HasSubstr("Comandos:"));
    // The line break and two spaces tie each match to an entry of the command list; a name that
    // occurs only inside an example would not pass.
    for (const char* comando :
         {"info", "pedidos", "exportar", "importar", "consulta-sefaz", "monitoramento", "validar"})
        EXPECT_THAT(pt.saida.toStdString(), HasSubstr(std::string("\n  ") + comando)) << comando;
    EXPECT_THAT(pt.saida.toStdString(),
                HasSubstr("Exemplo: roteirizacao --db sqlite:demo/korva.db --empresa 5 pedidos"));
    EXPECT_TRUE(pt.erro.isEmpty());

    // The absent Portuguese heading shows that the language replaces the text rather than adding
    // to it.
    const auto en = testsupport::executarRoteirizacao({"--language", "3", "--help"});
    ASSERT_EQ(en.codigo, 0) << en.erro.toStdString();
    EXPECT_THAT(en.saida.toStdString(), HasSubstr("Commands:"));
    EXPECT_THAT(en.saida.toStdString(), HasSubstr("Example: roteirizacao"));
    EXPECT_THAT(en.saida.toStdString(), HasSubstr("one order list of the period"));
    EXPECT_THAT(en.saida.toStdString(), Not(HasSubstr("Comandos:")));

    // Here the language follows --help, so the option must take effect wherever it stands.
    const auto es = testsupport::executarRoteirizacao({"--help", "--language", "2"});
    EXPECT_THAT(es.saida.toStdString(), HasSubstr("Ejemplo: roteirizacao"));
}

TEST(AjudaTest, PrintsOneCommandAndRefusesAnUnknownOne) {
    const auto pedidos = testsupport::executarRoteirizacao({"pedidos", "--help"});
    ASSERT_EQ(pedidos.codigo, 0) << pedidos.erro.toStdString();
    EXPECT_THAT(pedidos.saida.toStdString(), HasSubstr("pedidos --lista pendentes"));
    EXPECT_THAT(pedidos.saida.toStdString(), HasSubstr("[--formato tsv|csv|json]"));
    EXPECT_THAT(pedidos.saida.toStdString(), HasSubstr("Exemplo: roteirizacao"));
    // Another command's name must not appear, which tells this help from the full list.
    EXPECT_THAT(pedidos.saida.toStdString(), Not(HasSubstr("exportar")));

    // --help does not excuse a wrong command: the run still fails and names it.
    const auto desconhecido = testsupport::executarRoteirizacao({"nada", "--help"});
    EXPECT_NE(desconhecido.codigo, 0);
    EXPECT_THAT(desconhecido.erro.toStdString(), HasSubstr("Comando desconhecido: nada"));

    const auto idioma = testsupport::executarRoteirizacao({"--language", "9", "--help"});
    EXPECT_NE(idioma.codigo, 0);
    EXPECT_THAT(idioma.erro.toStdString(), HasSubstr("Idioma inválido em --language: 9"));
}

} // namespace
