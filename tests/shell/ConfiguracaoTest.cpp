#include "shell/Configuracao.h"
#include "shell/ChavesConfiguracao.h"
#include "shell/Erro.h"
#include "shell/Instalacao.h"

#include <QDir>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class ConfiguracaoTest : public ::testing::Test {
  protected:
    void TearDown() override { qunsetenv("ROTEIRIZACAO_CONFIG"); }

    QString escrever(const QByteArray& conteudo) {
        arquivo = std::make_unique<QTemporaryFile>();
        EXPECT_TRUE(arquivo->open());
        arquivo->write(conteudo);
        arquivo->flush();
        qputenv("ROTEIRIZACAO_CONFIG", QFile::encodeName(arquivo->fileName()));
        return arquivo->fileName();
    }

    std::unique_ptr<QTemporaryFile> arquivo;
};

// A key the table does not know, a line that is no key, or a value of the wrong form is refused
// with the file, the line and the key, when any value is read.
TEST_F(ConfiguracaoTest, ABadFileIsRefusedNamingTheFileTheLineAndTheKey) {
    const struct {
        QByteArray conteudo;
        int linha;
        const char* trecho;
    } casos[] = {
        {"[Visilog]\nConta=1\nEndereco2=http://x/\n", 3,
         "configuração desconhecida \"Visilog/Endereco2\""},
        {"; a comment\n[Sefaz]\nConsultasSimultaneas=33\n", 3,
         "\"Sefaz/ConsultasSimultaneas\": \"33\""},
        {"[Sefaz]\nConsultasSimultaneas=quatro\n", 2, "um número inteiro de 1 a 32"},
        {"[Trafegus]\nCodigoAplicacao=1010\n", 2,
         "\"Trafegus/CodigoAplicacao\": \"1010\" (esperado 3 dígitos)"},
        {"[Visilog]\nEndereco=ftp://host/x\n", 2, "\"Visilog/Endereco\""},
        {"[Visilog]\nTempoLimite=-5\n", 2, "\"Visilog/TempoLimite\""},
        {"[Visilog\nConta=1\n", 1, "grupo mal formado"},
        {"[Visilog]\nConta\n", 2, "linha sem \"chave=valor\""},
        {"Conta=1\n", 1, "configuração desconhecida \"Conta\""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conteudo.toStdString());
        const QString caminho = escrever(caso.conteudo);
        try {
            shell::Configuracao::valorOuVazio("Visilog/Conta");
            ADD_FAILURE() << "accepted";
        } catch (const shell::Erro& e) {
            EXPECT_THAT(e.text().toStdString(), HasSubstr(caminho.toStdString()));
            EXPECT_THAT(e.text().toStdString(),
                        HasSubstr(QString(", linha %1:").arg(caso.linha).toStdString()));
            EXPECT_THAT(e.text().toStdString(), HasSubstr(caso.trecho));
        }
    }
}

// The files the demo, the tests and the sample hold pass, with an earlier version's key.
TEST_F(ConfiguracaoTest, TheDemosTheTestsAndTheSampleFilesPass) {
    escrever("[Visilog]\nEndereco=http://127.0.0.1:18084/RoteirizacaoWS\n"
             "Namespace=http://visilog.local/roteirizacao\nConta=1\nLocal=001\nTempoLimite=1500\n"
             "[Trafegus]\nCodigoAplicacao=042\n[Sefaz]\nConsultasSimultaneas=\n"
             "[Banco]\nSenhaPapel=papel\n");
    EXPECT_EQ(shell::Configuracao::valorOuVazio("Visilog/Local"), "001");
    const QString amostra = QDir(KORVA_SOURCE_DIR).filePath("docs/examples/roteirizacao.ini");
    EXPECT_NO_THROW(shell::validarArquivoConfiguracao(amostra));
    // Every key of the sample is one of the table's, commented out.
    QFile arquivoAmostra(amostra);
    ASSERT_TRUE(arquivoAmostra.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivoAmostra.readAll());
    for (const shell::ChaveConfiguracao& chave : shell::chavesConfiguracao()) {
        if (chave.tipo == shell::TipoConfiguracao::Obsoleta)
            continue;
        EXPECT_TRUE(texto.contains(";" + chave.chave.section('/', 1) + "="))
            << chave.chave.toStdString();
    }
}

// Below an install prefix the parts are found from the program's or the plug-in's folder; in a
// build tree beside it.
TEST(InstalacaoTest, PartsAreFoundFromTheFolderOfTheProgramOrThePlugin) {
    EXPECT_EQ(shell::prefixoInstalacao("/opt/r/bin"), "/opt/r");
    EXPECT_EQ(shell::prefixoInstalacao("/opt/r/lib/roteirizacao"), "/opt/r");
    EXPECT_EQ(shell::prefixoInstalacao("/work/build"), "");
    EXPECT_EQ(shell::pastasTraducoes("/usr/lib/roteirizacao").first(),
              "/usr/share/roteirizacao/translations");
    EXPECT_EQ(shell::pastasTraducoes("/work/build"), QStringList{"/work/build/translations"});
    EXPECT_EQ(shell::caminhosPlugin("/opt/r/bin").first(),
              "/opt/r/lib/roteirizacao/libroteirizacao.so");
    EXPECT_EQ(shell::configuracaoInstalada("/usr/bin"), "/etc/roteirizacao/roteirizacao.ini");
    EXPECT_EQ(shell::configuracaoInstalada("/opt/r/bin"),
              "/opt/r/etc/roteirizacao/roteirizacao.ini");
    EXPECT_EQ(shell::configuracaoInstalada("/work/build"), "");
}

} // namespace
