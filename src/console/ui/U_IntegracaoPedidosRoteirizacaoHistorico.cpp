// "Histórico do pedido" from the order lists: the context menu entry and key of each grid.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "historico/ui/AcaoHistorico.h"
#include "shell/Guard.h"
#include "widgets/DataGrid.h"

#include <QAction>

void TF_IntegracaoPedidosRoteirizacao::ligarHistorico() {
    for (widgets::DataGrid* grade : {cxGridPendentes, cxGridInconsistentes, cxGridEnviados})
        connect(historico::ui::acaoHistoricoPedido(grade), &QAction::triggered, this,
                [this, grade] { shell::guarded([&] { historicoPedidoClick(grade); }); });
}

void TF_IntegracaoPedidosRoteirizacao::historicoPedidoClick(widgets::DataGrid* grade) {
    historico::ui::mostrarHistoricoPedido(this, historico::ui::pedidoDaLinha(grade));
}
