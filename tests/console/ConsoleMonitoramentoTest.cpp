#include "ConsoleFixture.h"

#include "db/Query.h"
#include "monitoring/ui/U_IntegracaoMonitoramentoViagens.h"

#include <QTextEdit>

namespace {

// The console hands a Ravex 2.0 company's order over to the monitoring window: hidden panels,
// the operation run while the window is visible, then the window shown modally.
class ConsoleMonitoramentoTest : public ConsoleFixture {};
KORVA_BOTH_BACKENDS(ConsoleMonitoramentoTest);

TEST_P(ConsoleMonitoramentoTest, EnviarPedidosRunsTheOperationThenShowsTheLogModally) {
    empresaDaSessao(1);
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 4, "
                "LAYOUT_INTEGRACAO = 'X' WHERE CODIGO_EMPRESA = 1");
    Console& console = abrir();
    QString log;
    bool paineisOcultos = false;
    pessoa.onModal = [&](QObject* janela) {
        auto* monitoramento = qobject_cast<TF_IntegracaoMonitoramentoViagens*>(janela);
        if (!monitoramento)
            return 0;
        log = monitoramento->memoRetorno->toPlainText();
        paineisOcultos =
            monitoramento->pnlRomaneio->isHidden() && monitoramento->pnlOperacoes->isHidden();
        EXPECT_EQ(monitoramento->vCodigoEmpresa, 1);
        EXPECT_EQ(monitoramento->actionButton, "Envia Pedido");
        return 0;
    };
    console.enviarPedidosMonitoramento();
    EXPECT_EQ(pessoa.modalClasses, QStringList{"TF_IntegracaoMonitoramentoViagens"});
    EXPECT_TRUE(paineisOcultos);
    EXPECT_TRUE(log.startsWith("Atenção, API para comunicação com sistema de monitoramento não "
                               "parametrizada."))
        << log.toStdString();
    EXPECT_TRUE(erros.isEmpty());
}

// "&Processar Retorno" of a Ravex 2.0 company hands the route collection to the window.
TEST_P(ConsoleMonitoramentoTest, ProcessarRetornoRunsTheRouteCollectionInTheWindow) {
    empresaDaSessao(1);
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 4, "
                "LAYOUT_INTEGRACAO = 'X' WHERE CODIGO_EMPRESA = 1");
    Console& console = abrir();
    QString acao;
    pessoa.onModal = [&](QObject* janela) {
        if (auto* m = qobject_cast<TF_IntegracaoMonitoramentoViagens*>(janela))
            acao = m->actionButton;
        return 0;
    };
    pessoa.answers.enqueue(true); // "Deseja Confirmar o Processo de Retorno?"
    console.B_ProcessarRetornoClick();
    EXPECT_EQ(acao, "Processa Retorno");
    EXPECT_EQ(pessoa.modalClasses, QStringList{"TF_IntegracaoMonitoramentoViagens"});
    EXPECT_TRUE(erros.isEmpty());
}

} // namespace
