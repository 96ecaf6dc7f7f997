#include "TrafegusFixture.h"
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"
#include "support/Roteirizacao.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gmock/gmock.h>

using ::testing::Contains;

namespace {

// A Trafegus trip sent, effected and cancelled from the window and from the command line.
class TrafegusInterfaceTest : public TrafegusFixture {};
KORVA_BOTH_BACKENDS(TrafegusInterfaceTest);

TEST_P(TrafegusInterfaceTest, TheWindowSendsAndCancelsTheTrip) {
    TF_IntegracaoMonitoramentoViagens janela;
    janela.vCodigoEmpresa = 1;
    janela.vSequencialRomaneio = 10;
    janela.cliente().setTempoLimite(1500);
    janela.show();
    EXPECT_EQ(janela.findChild<QLabel*>("dbTransportador")->text(), "JOAO MOTORISTA");
    QTest::mouseClick(janela.findChild<QPushButton*>("btn_Envia"), Qt::LeftButton);
    const QStringList linhas = janela.memoRetorno->toPlainText().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.value(0), "Buscando veículo");
    EXPECT_EQ(linhas.last(), "Viagem Efetivada com sucesso!");
    EXPECT_EQ(estado(), 2);

    pessoa.answers.enqueue(true);
    QTest::mouseClick(janela.findChild<QPushButton*>("btnCancela"), Qt::LeftButton);
    EXPECT_EQ(estado(), 3);
    EXPECT_EQ(janela.memoRetorno->toPlainText().split('\n', Qt::SkipEmptyParts).last(),
              "Viagem Cancelada com sucesso!");
}

TEST_P(TrafegusInterfaceTest, TheCommandLineExitsZeroOnlyWhenTheActionSucceeded) {
    const QString usuario = db::scalar("SELECT " + connection().dialect().sessionUser()).toString();
    insert("KORVA.PERMISSAO_USUARIO_EMPRESA", {{"USUARIO", usuario}, {"CODIGO_EMPRESA", 1}});
    const auto executar = [this](const QStringList& acao) {
        return testsupport::executarRoteirizacao(
            QStringList{"--db", url(), "--empresa", "1", "monitoramento", "--romaneio", "10"} +
                acao,
            "[Banco]\nSenhaPapel=papel\n[Trafegus]\nCodigoAplicacao=042\n");
    };
    servico.recusar("AtualizarViagem");
    const auto envia = executar({"envia"});
    EXPECT_EQ(envia.codigo, 1) << envia.saida.toStdString() << envia.erro.toStdString();
    EXPECT_THAT(envia.linhas(), Contains("[verde] Viagem enviado com sucesso!"));
    EXPECT_EQ(estado(), 1);

    servico.recusar("AtualizarViagem", false);
    const auto resolve = executar({"resolve"});
    EXPECT_EQ(resolve.codigo, 0) << resolve.saida.toStdString();
    EXPECT_EQ(resolve.linhas().value(1), "[verde] Viagem Efetivada com sucesso!");
    EXPECT_EQ(estado(), 2);

    const auto cancela = executar({"cancela", "--sim"});
    EXPECT_EQ(cancela.codigo, 0) << cancela.saida.toStdString();
    EXPECT_EQ(estado(), 3);
    for (const QString& saida : {envia.saida, resolve.saida, cancela.saida})
        EXPECT_FALSE(saida.contains(kSenha));
}

} // namespace
