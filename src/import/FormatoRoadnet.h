#pragma once

#include "import/FormatoRetorno.h"

namespace importacao {

// The Roadnet answer: one ";"-separated line per stop; consecutive lines with the same route
// number form one route.
class FormatoRoadnet : public FormatoRetorno {
  public:
    QString shortName() const override { return "roadnet"; }
    QString nameFilter() const override;
    NormalizacaoPlaca normalizacao() const override { return NormalizacaoPlaca::Roadnet; }
    RespostaRoteirizador ler(const QStringList& linhas, const QString& arquivo) const override;

    // The first six fields of a line, trimmed (anything after the sixth ";" is ignored).
    static QStringList campos(const QString& linha);
};

} // namespace importacao
