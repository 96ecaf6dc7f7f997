/*
 * Imports the answer for the company given at construction and, after a good run, reloads the
 * inherited dataset and grid.
 */
#include "import/ui/U_ImportacaoVisilogRotas.h"

#include "db/Dataset.h"
#include "import/ImportacaoVisilog.h"

TF_ImportacaoVisilogRotas::TF_ImportacaoVisilogRotas(int codigoEmpresa, QWidget* parent)
    : TF_ImportacaoRotas("F_ImportacaoVisilogRotas", "Importação de Rotas Visilog", QSize(860, 490),
                         parent),
      codigoEmpresa_(codigoEmpresa) {}

qint64 TF_ImportacaoVisilogRotas::processaRetorno(const QString& arquivoJSon) {
    const auto r = importacao::processaRetornoVisilog(arquivoJSon, codigoEmpresa_);
    // A result of 0 with idRetorno 0 leaves the grid as it was; the caller sees just the result.
    if (r.resultado == 0 && r.idRetorno != 0) {
        importacao::abrirInconsistenciasVisilog(*qryInconsistencias);
        ligarGrade();
    }
    return r.resultado;
}
