/*
 * Runs a Pathfind answer file through the shared import and shows the inconsistencies it returns.
 * Both public entries go through importar and differ only in the monitoring flag that selects the
 * variant of layout 3.
 */
#include "import/ui/U_ImportacaoPathFindRotas.h"

#include "import/ImportacaoArquivo.h"

TF_ImportacaoPathFindRotas::TF_ImportacaoPathFindRotas(QWidget* parent)
    : TF_ImportacaoRotas("F_ImportacaoPathFindRotas", "Importação Pathfind Inconsistências",
                         QSize(775, 458), parent) {}

qint64 TF_ImportacaoPathFindRotas::importar(bool monitoramento, const QString& caminho,
                                            int codigoEmpresa) {
    // The toll expense type is read here, so it must be set before the import is called.
    const auto r = importacao::processaRetorno(*importacao::formatoDoLayout(3, monitoramento),
                                               caminho, codigoEmpresa, idTipoDespesaPedagio);
    mostrarInconsistencias(r.inconsistencias);
    return r.resultado;
}

qint64 TF_ImportacaoPathFindRotas::processaRetorno(const QString& caminho, int codigo_empresa) {
    return importar(false, caminho, codigo_empresa);
}

qint64 TF_ImportacaoPathFindRotas::processaRetorno14_6(const QString& caminho, int codigo_empresa) {
    return importar(true, caminho, codigo_empresa);
}
