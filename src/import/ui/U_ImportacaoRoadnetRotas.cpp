/*
 * Imports a Roadnet answer file through the shared import under layout 5, which takes no
 * monitoring flag here, then lists the inconsistencies found and returns the run's result to the
 * caller.
 */
#include "import/ui/U_ImportacaoRoadnetRotas.h"

#include "import/ImportacaoArquivo.h"

TF_ImportacaoRoadnetRotas::TF_ImportacaoRoadnetRotas(QWidget* parent)
    : TF_ImportacaoRotas("F_ImportacaoRoadnetRotas", "Importação Roadnet Inconsistências",
                         QSize(775, 458), parent) {}

qint64 TF_ImportacaoRoadnetRotas::processaRetorno(const QString& caminho, int codigo_empresa) {
    const auto r = importacao::processaRetorno(*importacao::formatoDoLayout(5), caminho,
                                               codigo_empresa, idTipoDespesaPedagio);
    mostrarInconsistencias(r.inconsistencias);
    return r.resultado;
}
