#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "import/RegrasRetorno.h"
#include "import/ui/U_ImportacaoRotas.h"
#include "shell/Guard.h"
#include "shell/InteracaoRepassada.h"
#include "shell/ui/DialogInteracao.h"
#include "support/Parte.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <qpa/qwindowsysteminterface.h>
#include <utility>

using testsupport::parte;

namespace {

// The scripted person at a real screen: questions and messages go to the script, progress and
// pending events through the windows' own port. `aoMostrar` runs when a run first shows its
// progress.
class PessoaNaTela : public shell::InteracaoRepassada {
  public:
    explicit PessoaNaTela(std::function<void()> aoMostrar) : aoMostrar_(std::move(aoMostrar)) {}

    void progress(const QString& rotulo, int maximo, int posicao) override {
        InteracaoRepassada::progress(rotulo, maximo, posicao);
        if (maximo > 0 && aoMostrar_)
            std::exchange(aoMostrar_, nullptr)();
        tela_.progress(rotulo, maximo, posicao);
    }
    void processEvents() override { tela_.processEvents(); }

  private:
    std::function<void()> aoMostrar_;
    shell::DialogInteracao tela_;
};

// A click on the button as the person's mouse gives it: queued by the window system and
// delivered when the application next takes user input.
void cliqueNaFila(QWidget& botao) {
    const QPoint centro = botao.rect().center();
    const QPointF local = botao.mapTo(botao.window(), centro);
    const QPointF global = botao.mapToGlobal(centro);
    QWindow* janela = botao.window()->windowHandle();
    using Fila = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Fila>(janela, local, global, Qt::LeftButton,
                                                   Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Fila>(janela, local, global, Qt::NoButton,
                                                   Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

// "&Processar Retorno": the dispatch by layout, with the person scripted.
class ConsoleRetornoTest : public ConsoleFixture {
  protected:
    void layout(int valor) {
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l", {{"l", valor}});
    }
    QString arquivoPathfind(qint64 pedido) {
        return ConsoleFixture::arquivoPathfind(pasta.filePath("retorno.txt"), pedido);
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

// A click while an import shows its progress waits for the import's end (it neither starts a
// second run in the middle of it nor is lost).
TEST_P(ConsoleRetornoTest, AClickDuringTheImportsProgressRunsOnlyAfterIt) {
    empresaDaSessao(1);
    insert("KORVA_FRO.EQUIPAMENTO",
           {{"CODIGO_EQUIPAMENTO", 1}, {"NUMERO_PLACA", "ABC-1234"}, {"ATIVO_INATIVO", "A"}});
    pedido(5);
    abrir();
    // The person clicks "&Processar Retorno" again as soon as the import shows its progress.
    PessoaNaTela naTela(
        [this] { cliqueNaFila(*parte<QToolButton>(*janela, "B_ProcessarRetorno")); });
    pessoa.answers.enqueue(true);
    pessoa.files.enqueue(arquivoPathfind(5));
    clicar();
    EXPECT_GT(pessoa.progressCalls, 0);
    QApplication::processEvents(); // the person's input, now taken
    const QString pergunta = "Deseja Confirmar o Processo de Retorno?";
    EXPECT_EQ(pessoa.texts(), (QStringList{pergunta, importacao::mensagemSucesso(), pergunta}))
        << pessoa.texts().join('\n').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(count("KORVA_VEN.RETORNO_ROTEIRIZADOR"), 1);
}
