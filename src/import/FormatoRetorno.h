#pragma once

#include "import/ModeloRetorno.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace importacao {

// How both plates are normalised before the vehicle lookup compares them.
enum class NormalizacaoPlaca {
    Pathfind, // trim, then each "-" becomes a blank
    Roadnet,  // trim, then every "-" and blank removed
    Visilog,  // every "-" and blank removed (no trim)
};
QString normalizarPlaca(const QString& placa, NormalizacaoPlaca regra);

// One answer-file format of a route planner.
class FormatoRetorno {
  public:
    virtual ~FormatoRetorno() = default;
    // Key of the format on the command line ("pathfind").
    virtual QString shortName() const = 0;
    // Filter of the file-open dialog, in the dialog's own form.
    virtual QString nameFilter() const = 0;
    // Rule the vehicle lookup applies to the plates.
    virtual NormalizacaoPlaca normalizacao() const = 0;
    // Reads the whole answer; a malformed one is an ErroFormato naming file, line and column.
    virtual RespostaRoteirizador ler(const QStringList& linhas, const QString& arquivo) const = 0;
};

} // namespace importacao
