#pragma once

#include "registration/CacheCadastro.h"

#include <QHash>
#include <QString>

namespace registration {

// The registration answers of the day's cache, read at once: what the client check of the
// next export will be answered for each client without asking the e-document manager.
class CadastrosDoDia {
  public:
    CadastrosDoDia();

    // True when the day's answer for the CNPJ and state gives the registration as not enabled,
    // so that the client check would block the client's orders. inscricaoEstadual is the
    // client's own registration, which decides among several.
    bool bloqueado(const QString& cnpj, const QString& uf, const QString& inscricaoEstadual) const;

  private:
    QHash<ChaveCadastro, QString> respostas_;
};

} // namespace registration
