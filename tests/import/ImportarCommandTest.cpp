#include "ImportFixture.h"
#include "peers/FakeVisilogRotas.h"
#include "support/Roteirizacao.h"

#include "shell/TravaExecucao.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <optional>

// roteirizacao importar, run as a separate program on the test's database.
class ImportarCommandTest : public ImportFixture {
  protected:
    struct Saida {
        int codigo = -1;
        QString saida;
        QString erro;
        int linhasSaida() const { return int(saida.split('\n', Qt::SkipEmptyParts).size()); }
    };

    // The database and company options go before the command's name, and argumentos after it.
    // configuracao is appended behind the [Banco] section, so it has to open a section of its own,
    // as the Visilog test does.
    Saida executar(const QStringList& argumentos, const QString& configuracao = {}) {
        const auto r = testsupport::executarRoteirizacao(
            QStringList{"--db", url(), "--empresa", "1", "importar"} + argumentos,
            "[Banco]\nSenhaPapel=papel\n" + configuracao.toUtf8());
        return {r.codigo, r.saida, r.erro};
    }
};
KORVA_BOTH_BACKENDS(ImportarCommandTest);

// SetUp leaves the layout at 3, with which the command reads Pathfind lines.
TEST_P(ImportarCommandTest, FileOfTheCompanysLayoutIsImported) {
    const auto ok =
        executar({"--arquivo", arquivo(QStringList{cabecalhoPathfind("ABC-1234", 1, "8", "0"),
                                                   pedidoPathfind("ABC-1234", 1, 50, 1001)})});
    EXPECT_EQ(ok.codigo, 0) << ok.erro.toStdString();
    EXPECT_TRUE(ok.saida.contains("Arquivo importado com sucesso!"));
    EXPECT_TRUE(ok.saida.contains("Resultado: " + valor("SELECT ID_RETORNO_ROTEIRIZADOR FROM "
                                                        "KORVA_VEN.RETORNO_ROTEIRIZADOR")
                                                      .toString()));

    // Taken after the first import, so the manifest that run wrote belongs to the expected state.
    // Order 2001 is of company 2, and its refusal must add nothing.
    const auto antes = fotografia();
    const auto falha =
        executar({"--arquivo", arquivo(QStringList{cabecalhoPathfind("ABC-1234", 1, "8", "0"),
                                                   pedidoPathfind("ABC-1234", 1, 50, 2001)})});
    EXPECT_EQ(falha.codigo, 1);
    // The refused order goes to the standard output as number, plate and reason parted by tabs,
    // while the summary goes to the error output.
    EXPECT_TRUE(falha.saida.contains("2001\tABC-1234\tO pedido não é da empresa selecionada."))
        << falha.saida.toStdString();
    EXPECT_TRUE(falha.erro.contains("existe(m) inconsistência(s)"));
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(ImportarCommandTest, RoadnetCompanyAndOtherLayouts) {
    // The layout stored for the company decides how the file is treated: with 5 the semicolon line
    // is imported, with 1 the command refuses to import answer files.
    parametros({{"LAYOUT_EXPORTACAO_DADOS", 5}});
    EXPECT_EQ(executar({"--arquivo", arquivo(QStringList{"ABC1234;1;1;2024-01-02;1001;3"})}).codigo,
              0);
    parametros({{"LAYOUT_EXPORTACAO_DADOS", 1}});
    const auto outro = executar({"--arquivo", arquivo(QStringList{"x"})});
    EXPECT_EQ(outro.codigo, 1);
    EXPECT_TRUE(outro.erro.contains("não importa arquivos de retorno")) << outro.erro.toStdString();
}

TEST_P(ImportarCommandTest, VisilogRoutesOfThePeriod) {
    parametros({{"LAYOUT_EXPORTACAO_DADOS", 2}});
    peers::FakeVisilogRotas servico;
    // One route with an order of company 1 and an order of company 2, so a single run shows both
    // an assignment and a refusal.
    servico.setRotas("[{\"ROT_PLACA\":\"ABC1234\",\"ROT_CODROTA\":1,\"ROT_LISTPED\":"
                     "[{\"PED_DOC\":1001,\"PED_ROTA_SEQ\":1,\"PED_ROTA\":4},"
                     "{\"PED_DOC\":2001,\"PED_ROTA_SEQ\":2,\"PED_ROTA\":4}]}]");
    const QString config =
        QString("[Visilog]\nEndereco=%1\nNamespace=%2\nConta=1\nLocal=001\n")
            .arg(QString::fromStdString(servico.endereco()), peers::FakeVisilogRotas::espacoNomes);
    // A reversed period is refused before the service is asked.
    const auto antes = fotografia();
    const auto invertido =
        executar({"--visilog", "--de", "31/01/2024", "--ate", "01/01/2024"}, config);
    EXPECT_EQ(invertido.codigo, 1);
    EXPECT_TRUE(
        invertido.erro.contains("A data de --de (31/01/2024) é posterior à de --ate (01/01/2024)."))
        << invertido.erro.toStdString();
    EXPECT_EQ(servico.requestCount(), 0u);
    EXPECT_EQ(fotografia(), antes);

    const auto r = executar({"--visilog", "--de", "01/01/2024", "--ate", "31/01/2024"}, config);
    // One order assigned, one reported: manifests were written.
    EXPECT_EQ(r.codigo, 0) << r.erro.toStdString();
    EXPECT_TRUE(r.saida.contains("2001\tABC1234\tO pedido não é da empresa selecionada."));
    // The refused order does not hold back the good one: 1001 gets its manifest and the exit code
    // is still 0.
    EXPECT_EQ(count("KORVA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);

    // An empty list of routes ends with code 1 and a message on the error output.
    servico.setRotas("[]");
    const auto vazio = executar({"--visilog", "--de", "01/01/2024", "--ate", "31/01/2024"}, config);
    EXPECT_EQ(vazio.codigo, 1);
    EXPECT_TRUE(vazio.erro.contains("Não foi Encontrada rotas Ativas nesse Período!"));

    // A route without orders loses its manifest: the run succeeds but writes no manifest.
    servico.setRotas("[{\"ROT_PLACA\":\"ABC1234\",\"ROT_CODROTA\":2,\"ROT_LISTPED\":[]}]");
    const auto semPedidos =
        executar({"--visilog", "--de", "01/01/2024", "--ate", "31/01/2024"}, config);
    // Code 1 comes together with the success message here, so a caller cannot judge the run by its
    // output alone.
    EXPECT_EQ(semPedidos.codigo, 1) << semPedidos.saida.toStdString();
    EXPECT_TRUE(semPedidos.saida.contains("Arquivo importado com sucesso!"));
    EXPECT_EQ(count("KORVA_VEN.ROMANEIO"), 1); // the first run's
}

// Two runs of one job for one company never overlap: with the job's lock held (here by the test's
// own session, as another machine's run would hold it), the run exits 4 with its message and
// changes nothing; a run for another company goes on, and with --formato json the summary is the
// only thing on stdout.
TEST_P(ImportarCommandTest, ARunOfTheSameJobAndCompanyExitsWhileAnotherHoldsItsLock) {
    const QString resposta = arquivo(QStringList{cabecalhoPathfind("ABC-1234", 1, "8", "0"),
                                                 pedidoPathfind("ABC-1234", 1, 50, 1001)});
    {
        const shell::TravaExecucao outra(shell::Tarefa::Importar, 1, {});
        const auto antes = fotografia();
        for (const QStringList& espera :
             {QStringList{"--espera", "0"}, QStringList{"--espera", "1"}}) {
            const auto r =
                executar(QStringList{"--arquivo", resposta, "--formato", "json"} + espera);
            EXPECT_EQ(r.codigo, 4) << r.erro.toStdString();
            const QJsonObject resumo = QJsonDocument::fromJson(r.saida.toUtf8()).object();
            EXPECT_EQ(resumo["status"].toInt(), 4) << r.saida.toStdString();
            EXPECT_EQ(resumo["falhas"].toArray().first().toString(),
                      "Outra execução de importar para a empresa 1 está em andamento.");
            EXPECT_TRUE(r.erro.contains("em andamento")) << r.erro.toStdString();
        }
        EXPECT_EQ(fotografia(), antes);
        const shell::TravaExecucao outraEmpresa(shell::Tarefa::Importar, 2, {});
        const shell::TravaExecucao outroTrabalho(shell::Tarefa::Exportar, 1, {});
        // On PostgreSQL a session may take its own advisory lock again.
        if (backend() == testsupport::Backend::Sqlite) {
            EXPECT_THROW(shell::TravaExecucao(shell::Tarefa::Importar, 1, {}),
                         shell::ExecucaoEmAndamento);
        }
    }
    const auto r = executar({"--arquivo", resposta, "--formato", "json"});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    ASSERT_EQ(r.linhasSaida(), 1) << r.saida.toStdString();
    const QJsonObject resumo = QJsonDocument::fromJson(r.saida.toUtf8()).object();
    EXPECT_EQ(resumo["comando"].toString(), "importar");
    EXPECT_EQ(resumo["empresa"].toInt(), 1);
    EXPECT_EQ(resumo["status"].toInt(), 0);
    EXPECT_TRUE(resumo["falhas"].toArray().isEmpty());
    EXPECT_EQ(resumo["romaneios"].toArray().size(), 1) << r.saida.toStdString();
    EXPECT_EQ(
        resumo["retorno"].toInteger(),
        valor("SELECT ID_RETORNO_ROTEIRIZADOR FROM KORVA_VEN.RETORNO_ROTEIRIZADOR").toLongLong());
    EXPECT_TRUE(r.erro.contains("Arquivo importado com sucesso!")) << r.erro.toStdString();

    // A run that waits goes on once the other run lets go of the lock.
    std::optional<testsupport::RoteirizacaoEmCurso> esperando;
    {
        const shell::TravaExecucao outra(shell::Tarefa::Importar, 1, {});
        esperando.emplace(QStringList{"--db", url(), "--empresa", "1", "importar", "--arquivo",
                                      resposta, "--espera", "60"});
        QThread::msleep(500);
    }
    const auto depois = esperando->concluir();
    EXPECT_EQ(depois.codigo, 1) << depois.erro.toStdString(); // the same orders: inconsistencies
    EXPECT_FALSE(depois.erro.contains("em andamento")) << depois.erro.toStdString();

    // A database that cannot be opened is a failure of the summary too.
    const auto semBanco =
        testsupport::executarRoteirizacao({"--db", "sqlite:/nonexistent/korva.db", "--empresa", "1",
                                           "importar", "--arquivo", resposta, "--formato", "json"});
    EXPECT_EQ(semBanco.codigo, 1);
    const QJsonObject falhou = QJsonDocument::fromJson(semBanco.saida.toUtf8()).object();
    EXPECT_EQ(falhou["status"].toInt(), 1) << semBanco.saida.toStdString();
    EXPECT_EQ(falhou["empresa"].toInt(), 1);
    EXPECT_TRUE(falhou["falhas"].toArray().first().toString().contains("/nonexistent/korva.db"))
        << semBanco.saida.toStdString();

    for (const QStringList& ruim : {QStringList{"--espera", "-1"}, QStringList{"--espera", "x"},
                                    QStringList{"--formato", "csv"}}) {
        const auto recusa = executar(QStringList{"--arquivo", resposta} + ruim);
        EXPECT_EQ(recusa.codigo, 1) << ruim.join(' ').toStdString();
        EXPECT_TRUE(recusa.erro.contains("--" + ruim.first().mid(2))) << recusa.erro.toStdString();
    }
}
