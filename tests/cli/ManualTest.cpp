#include "support/Roteirizacao.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// The command names --help lists ("  name ..." lines under "Comandos:").
QStringList comandosDaAjuda(const QString& ajuda) {
    QStringList nomes;
    static const QRegularExpression linha("^  ([a-z][a-z-]*)( |$)",
                                          QRegularExpression::MultilineOption);
    const QString comandos = ajuda.section("Comandos:", 1).section("Opções:", 0, 0);
    for (auto it = linha.globalMatch(comandos); it.hasNext();)
        nomes << it.next().captured(1);
    return nomes;
}

// groff's warnings for a page (none for a well-formed one).
QString avisosDoGroff(const QString& pagina) {
    QProcess groff;
    groff.start("groff", {"-man", "-ww", "-z", "-K", "utf8"});
    groff.write(pagina.toUtf8());
    groff.closeWriteChannel();
    groff.waitForFinished();
    return QString::fromUtf8(groff.readAllStandardError());
}

// The manual page is written from the table --help reads: every command of the help is there
// with its usage line and example, in each interface language, with the settings, the
// environment and the exit statuses, and groff reads it without a warning.
TEST(ManualTest, ThePageHoldsEveryCommandOfTheHelpInEachLanguage) {
    const auto ajuda = testsupport::executarRoteirizacao({"--help"});
    const QStringList comandos = comandosDaAjuda(ajuda.saida);
    ASSERT_GE(comandos.size(), 8) << ajuda.saida.toStdString();
    const struct {
        const char* idioma;
        const char* secaoSaida;
        const char* exemplo;
    } idiomas[] = {{"1", "CÓDIGOS DE SAÍDA", "Exemplo:"},
                   {"2", "CÓDIGOS DE SALIDA", "Ejemplo:"},
                   {"3", "EXIT STATUS", "Example:"}};
    for (const auto& i : idiomas) {
        SCOPED_TRACE(i.idioma);
        const auto manual = testsupport::executarRoteirizacao({"--manual", "--language", i.idioma});
        ASSERT_EQ(manual.codigo, 0) << manual.erro.toStdString();
        const std::string pagina = manual.saida.toStdString();
        for (const QString& comando : comandos)
            EXPECT_THAT(pagina,
                        HasSubstr(".B " + QString(comando).replace("-", "\\-").toStdString()))
                << comando.toStdString();
        EXPECT_THAT(pagina, HasSubstr(i.secaoSaida));
        EXPECT_THAT(pagina, HasSubstr(i.exemplo));
        EXPECT_THAT(pagina, HasSubstr("[Sefaz] ConsultasSimultaneas="));
        EXPECT_THAT(pagina, HasSubstr("ROTEIRIZACAO_CONFIG"));
        EXPECT_THAT(pagina, HasSubstr("\\-\\-espera SEGUNDOS"));
        EXPECT_EQ(avisosDoGroff(manual.saida).toStdString(), "");
    }
}

// The bash completion, run by bash itself: commands, options of a command and their fixed values.
TEST(ManualTest, TheCompletionOffersCommandsOptionsAndTheirFixedValues) {
    const auto script = testsupport::executarRoteirizacao({"--completar-bash"});
    ASSERT_EQ(script.codigo, 0) << script.erro.toStdString();
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath("roteirizacao"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(script.saida.toUtf8());
    arquivo.close();
    const auto completar = [&](const QString& linha) {
        QProcess bash;
        bash.start("bash", {"-c",
                            ". \"$0\"; COMP_WORDS=($1); [[ $1 == *' ' ]] && COMP_WORDS+=('');"
                            " COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _roteirizacao;"
                            " echo \"${COMPREPLY[*]}\"",
                            arquivo.fileName(), linha});
        bash.waitForFinished();
        return QString::fromUtf8(bash.readAllStandardOutput()).trimmed().split(' ');
    };
    EXPECT_EQ(completar("roteirizacao --db sqlite:x pedidos --lista "),
              (QStringList{"pendentes", "inconsistentes", "enviados"}));
    EXPECT_EQ(completar("roteirizacao exportar --lista "), (QStringList{"pendentes", "enviados"}));
    EXPECT_EQ(completar("roteirizacao pedidos --formato "), (QStringList{"tsv", "csv", "json"}));
    EXPECT_EQ(completar("roteirizacao importar --formato "), (QStringList{"json"}));
    EXPECT_EQ(completar("roteirizacao monit"), QStringList{"monitoramento"});
    EXPECT_THAT(completar("roteirizacao monitoramento --romaneio 1 "),
                ::testing::IsSupersetOf({"envia", "resolve", "cancela", "--espera"}));
    EXPECT_THAT(completar("roteirizacao exportar --"),
                ::testing::IsSupersetOf({"--de", "--ate", "--todos", "--db", "--sim"}));
}

// Copied below a prefix without the plug-in and translations, the programs name where they
// looked for them.
TEST(ManualTest, AProgramWithoutItsPluginOrTranslationsNamesThePathsSearched) {
    QTemporaryDir prefixo;
    QDir(prefixo.path()).mkpath("bin");
    for (const char* programa : {"roteirizacao", "korva-host"})
        ASSERT_TRUE(QFile::copy(QString(KORVA_BINARY_DIR) + "/" + programa,
                                prefixo.filePath(QString("bin/") + programa)));
    QProcess cli;
    cli.start(prefixo.filePath("bin/roteirizacao"), {"--language", "3", "--help"});
    cli.waitForFinished();
    EXPECT_NE(cli.exitCode(), 0);
    const std::string erro = QString::fromUtf8(cli.readAllStandardError()).toStdString();
    EXPECT_THAT(erro, HasSubstr(prefixo.filePath("share/roteirizacao/translations").toStdString()));

    QProcess host;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove("KORVA_PLUGIN");
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(ambiente);
    const QString banco = "sqlite:" + prefixo.filePath("korva.db");
    host.start(prefixo.filePath("bin/korva-host"), {"init-db", "--db", banco});
    host.waitForFinished();
    ASSERT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    host.start(prefixo.filePath("bin/korva-host"), {"--db", banco});
    host.waitForFinished();
    const std::string erroHost = QString::fromUtf8(host.readAllStandardError()).toStdString();
    EXPECT_NE(host.exitCode(), 0);
    EXPECT_THAT(erroHost, HasSubstr("lib/roteirizacao/libroteirizacao.so"));
}

} // namespace
