/*
 * Drives the monitoring form through its own widgets: the tests set the keys, show the window,
 * click buttons and read labels and log text back. The path under test runs from a click to the
 * action, the simulator, the stored state and the coloured log. Keys are assigned before show(),
 * and the labels are read after it.
 */
#include "MonitoramentoFixture.h"
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

class MonitoramentoJanelaTest : public MonitoramentoFixture {
  protected:
    // Text and colour of each line of the progress log.
    static QList<QPair<QString, QColor>> log(TF_IntegracaoMonitoramentoViagens& janela) {
        QList<QPair<QString, QColor>> linhas;
        const QTextDocument* documento = janela.memoRetorno->document();
        // The colour comes from the first fragment of the block, so a line in mixed colours would
        // report its first one. Empty blocks are passed over because they have no fragment to ask.
        for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
            if (b.text().isEmpty())
                continue;
            linhas.append({b.text(), b.begin().fragment().charFormat().foreground().color()});
        }
        return linhas;
    }
};
KORVA_BOTH_BACKENDS(MonitoramentoJanelaTest);

TEST_P(MonitoramentoJanelaTest, ShowsTheRomaneioAndRunsEnviaWithAColouredLog) {
    TF_IntegracaoMonitoramentoViagens janela;
    janela.vCodigoEmpresa = 1;
    janela.vSequencialRomaneio = 10;
    janela.cliente().setTempoLimite(1500);
    janela.show();
    EXPECT_EQ(janela.windowTitle(), "Integração Monitoramento de Viagens");
    EXPECT_EQ(janela.findChild<QLabel*>("dbRomaneio")->text(), "10");
    EXPECT_EQ(janela.findChild<QLabel*>("dbCodTransportador")->text(), "20");
    EXPECT_EQ(janela.findChild<QLabel*>("dbTransportador")->text(), "JOAO MOTORISTA");
    EXPECT_EQ(janela.findChild<QLabel*>("dbPlaca")->text(), "ABC1D23");
    // isVisible() is also false for children of a window not yet shown, so this check means
    // something only after show().
    EXPECT_FALSE(janela.findChild<QPushButton*>("btnEnviaCarga")->isVisible());

    QTest::mouseClick(janela.findChild<QPushButton*>("btn_Envia"), Qt::LeftButton);
    const auto linhas = log(janela);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0].first, "Integração Monitoramento de Viagens..");
    EXPECT_EQ(linhas[0].second, QColor(Qt::black));
    EXPECT_EQ(linhas[2].first, "Carregamento de Pedidos confirmado");
    EXPECT_EQ(linhas[2].second, QColor(0, 128, 0));
    EXPECT_EQ(linhas[4].second, janela.palette().color(QPalette::Highlight));
    EXPECT_EQ(estado(), 2);

    // Envia again is refused by the state: a red line, nothing sent.
    const std::size_t pedidos = servico.requestCount();
    QTest::mouseClick(janela.findChild<QPushButton*>("btn_Envia"), Qt::LeftButton);
    EXPECT_EQ(log(janela).last().first, "Viagem em Liberação, utilize a opção Resolve");
    EXPECT_EQ(log(janela).last().second, QColor(Qt::red));
    EXPECT_EQ(servico.requestCount(), pedidos);
}

TEST_P(MonitoramentoJanelaTest, CancelaAnsweredNoWritesNothing) {
    estado(3);
    TF_IntegracaoMonitoramentoViagens janela;
    janela.vCodigoEmpresa = 1;
    janela.vSequencialRomaneio = 10;
    janela.show();
    // No answer is queued, so the question counts as answered with no; the empty log shows the
    // action stopped before its first line.
    QTest::mouseClick(janela.findChild<QPushButton*>("btnCancela"), Qt::LeftButton);
    EXPECT_TRUE(janela.memoRetorno->toPlainText().isEmpty());
    EXPECT_EQ(pessoa.texts("confirm").size(), 1);
    EXPECT_EQ(estado(), 3);
}

} // namespace
