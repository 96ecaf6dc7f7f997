#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "import/ui/U_ImportacaoRotas.h"
#include "shell/Guard.h"
#include "support/Parte.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using testsupport::parte;

// "&Processar Retorno": the dispatch by layout, with the person scripted.
class ConsoleRetornoTest : public ConsoleFixture {
  protected:
    void layout(int valor) {
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l", {{"l", valor}});
    }
    // A Pathfind answer: one route of vehicle ABC-1234 with the given order.
    QString arquivoPathfind(qint64 pedido) {
        QString cabecalho = QString("HEADER ABC-1234").leftJustified(90, ' ');
        cabecalho.replace(24, 2, " 1").replace(75, 15, "      10      0");
        QString linha = QString("       ABC-1234   1").leftJustified(82, ' ');
        linha.replace(43, 15, QString::number(pedido).rightJustified(15, ' '));
        linha.replace(19, 15, QString("10").rightJustified(15, ' '));
        const QString caminho = pasta.filePath("retorno.txt");
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write((cabecalho + "\r\n" + linha + "\r\n").toLatin1());
        return caminho;
    }
    void clicar() {
        shell::guarded([this] { janela->B_ProcessarRetornoClick(); });
    }

    QTemporaryDir pasta;
};
KORVA_BOTH_BACKENDS(ConsoleRetornoTest);

TEST_P(ConsoleRetornoTest, OtherLayoutsAndANoOnlyAsk) {
    empresaDaSessao(1);
    layout(1);
    abrir();
    pessoa.answers.enqueue(true);
    clicar();
    pessoa.answers.enqueue(false);
    clicar();
    EXPECT_EQ(pessoa.texts(), (QStringList{"Deseja Confirmar o Processo de Retorno?",
                                           "Deseja Confirmar o Processo de Retorno?"}));
    EXPECT_TRUE(pessoa.modalWindows.isEmpty());
}

TEST_P(ConsoleRetornoTest, CancelledFileDialogCreatesNothing) {
    empresaDaSessao(1);
    abrir();
    pessoa.answers.enqueue(true);
    clicar();
    EXPECT_TRUE(pessoa.modalWindows.isEmpty());
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 0);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_P(ConsoleRetornoTest, InconsistenciesAreShownInTheImportWindow) {
    empresaDaSessao(1);
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 1}, {"NUMERO_PLACA", "ABC-1234"}, {"ATIVO_INATIVO", "A"}});
    abrir();
    pessoa.answers.enqueue(true);
    pessoa.files.enqueue(arquivoPathfind(999));
    QStringList linhas;
    pessoa.onModal = [&](QObject* w) {
        auto* janelaImportacao = qobject_cast<TF_ImportacaoRotas*>(w);
        for (int i = 0; janelaImportacao && i < janelaImportacao->qryInconsistencias->recordCount();
             ++i)
            linhas << janelaImportacao->qryInconsistencias->value(i, "DESCRICAO_INCONSISTENCIA")
                          .toString();
        return 0;
    };
    clicar();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(pessoa.modalClasses, QStringList{"TF_ImportacaoPathFindRotas"});
    EXPECT_EQ(linhas, QStringList{"O pedido não é da empresa selecionada."});

    // A clean run shows no window and lists the new returned route.
    pedido(5);
    pessoa.answers.enqueue(true);
    pessoa.files.enqueue(arquivoPathfind(5));
    clicar();
    EXPECT_EQ(pessoa.modalClasses.size(), 1);
    EXPECT_EQ(parte<db::Dataset>(*janela, "qryRetorno")->recordCount(), 1);
}

// Ravex 2.0 collects its routes through the monitoring window.
TEST_P(ConsoleRetornoTest, MonitoringLayoutHandsOverToTheMonitoringWindow) {
    empresaDaSessao(1);
    layout(4);
    abrir();
    pessoa.answers.enqueue(true);
    clicar();
    EXPECT_TRUE(pessoa.modalClasses.contains("TF_IntegracaoMonitoramentoViagens"));
}
