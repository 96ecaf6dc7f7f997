// The check before an export: the marked orders of the active list against what the company's
// layout will write, the problems listed in their own window.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "console/ui/U_ValidacaoExportacao.h"
#include "db/Dataset.h"
#include "export/ValidacaoExportacao.h"
#include "shell/Interacao.h"
#include "shell/Textos.h"

#include <QTabWidget>

void TF_IntegracaoPedidosRoteirizacao::B_ValidarClick() {
    const bool pendentes = pgPedidos->currentWidget() == tabPedidoPendente;
    if (!pendentes && pgPedidos->currentWidget() != tabPedidoEnviado)
        return;
    const exportacao::EntradaExportacao e =
        pendentes ? entradaExportacao(Q_Pedidos, cxGridPendentes)
                  : entradaExportacao(Q_PedidosEnviados, cxGridEnviados);
    db::Dataset problemas;
    exportacao::validarExportacao(e, pendentes, problemas);
    if (problemas.isEmpty()) {
        shell::interacao().information(
            shell::tr("Nenhum problema encontrado nos pedidos marcados."));
        return;
    }
    TF_ValidacaoExportacao janela(problemas, this);
    shell::interacao().showModal(&janela);
}
