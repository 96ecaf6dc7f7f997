// The console's return dispatch: the answer of the company's route planner imported by the
// window of its layout.
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"

#include "import/DespachoRetorno.h"
#include "import/ErroFormato.h"
#include "import/ui/U_ImportacaoPathFindRotas.h"
#include "import/ui/U_ImportacaoRoadnetRotas.h"
#include "import/ui/U_ImportacaoVisilogRotas.h"
#include "shell/Interacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <memory>

namespace {

// An empty result means that no file was chosen, and the caller then stops without a message.
QString escolherArquivoTexto() {
    return shell::interacao().chooseOpenFile(importacao::tr("Arquivo de retorno"),
                                             importacao::tr("Arquivos de Texto (*.txt *.TXT)"));
}

} // namespace

// The layout selects the route: 3 and 5 import a text file, 2 imports by the page's date range,
// and 4 goes to the monitoring window. The import windows are created hidden and do their work
// first; they are shown only if the result is 0.
void TF_IntegracaoPedidosRoteirizacao::B_ProcessarRetornoClick() {
    shell::Interacao& ui = shell::interacao();
    if (!ui.confirm("Deseja Confirmar o Processo de Retorno?"))
        return;
    const int layout = layoutExportacao();
    if (layout < 2 || layout > 5)
        return;
    // With no company selected, currentData() is invalid and toInt() gives 0, which leads to the
    // message below.
    const int empresa = cmbEmpresa->currentData().toInt();
    if (empresa == 0) {
        ui.information("Atenção! Selecione a empresa que deseja fazer a importação.");
        if (cmbEmpresa->isEnabled() && cmbEmpresa->isVisible())
            cmbEmpresa->setFocus();
        return;
    }
    const importacao::ParametrosRetorno parametros = importacao::lerParametrosRetorno(empresa);
    // Held outside the branches so that the window which did the import survives until it may be
    // shown at the end.
    std::unique_ptr<TF_ImportacaoRotas> janela;
    qint64 resultado = 0;
    if (layout == 3 || layout == 5) {
        const QString caminho = escolherArquivoTexto();
        if (caminho.isEmpty())
            return;
        if (layout == 3) {
            auto pathfind = std::make_unique<TF_ImportacaoPathFindRotas>(this);
            pathfind->idTipoDespesaPedagio = parametros.idTipoDespesaPedagio;
            resultado = parametros.monitoramentoPathfind
                            ? pathfind->processaRetorno14_6(caminho, empresa)
                            : pathfind->processaRetorno(caminho, empresa);
            // After this move pathfind is null, so the import has to be finished and its result
            // stored before it.
            janela = std::move(pathfind);
        } else {
            auto roadnet = std::make_unique<TF_ImportacaoRoadnetRotas>(this);
            roadnet->idTipoDespesaPedagio = parametros.idTipoDespesaPedagio;
            resultado = roadnet->processaRetorno(caminho, empresa);
            janela = std::move(roadnet);
        }
    } else if (layout == 2) {
        auto visilog = std::make_unique<TF_ImportacaoVisilogRotas>(empresa, this);
        // The callback uses visilog by reference, so the window is handed to janela only after
        // this call has returned.
        const auto r = importacao::importarRotasVisilog(
            empresa, edtDataInicial->date().toString("dd/MM/yyyy"),
            edtDataFinal->date().toString("dd/MM/yyyy"), [&](const QString& arquivoJSon) {
                return importacao::ResultadoImportacao{visilog->processaRetorno(arquivoJSon), {}};
            });
        // Without a result, neither the window nor the route list is touched.
        if (!r)
            return;
        resultado = r->resultado;
        janela = std::move(visilog);
    } else {
        // The trip-monitoring route collection belongs to the monitoring window.
        processarRetornoMonitoramento();
        // Must leave here: janela is still null and resultado still 0, so going on would pass a
        // null window to showModal. The monitoring run has already refreshed the lists through
        // B_LocalizarClick.
        return;
    }
    if (resultado == 0)
        ui.showModal(janela.get());
    reabrirRetornos();
}
