#pragma once

#include "import/ImportacaoArquivo.h"

namespace db {
class Dataset;
}

namespace importacao {

// The import of a Visilog routes answer for a company. Unlike the files it always commits:
// accepted orders stay assigned, its inconsistency records are stored, and the manifest of a
// route that received no order is deleted. Text that is not JSON ends at once with 0.
ResultadoImportacao processaRetornoVisilog(const QString& arquivoJSon, int codigoEmpresa);

// Opens the stored inconsistency records of the last run (key list 1), by order.
void abrirInconsistenciasVisilog(db::Dataset& qryInconsistencias);

} // namespace importacao
