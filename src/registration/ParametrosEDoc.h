#pragma once

#include "net/HttpClient.h"

#include <QString>
#include <optional>

// The e-document manager settings of the session's current company and the registration query
// request built from them.
namespace registration {

struct ParametrosEDoc {
    QString cnpj; // the company's own tax number, sent as the caller's identity
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha; // never shown or logged
};

// The settings of the current company; nothing when the company has none.
std::optional<ParametrosEDoc> lerParametrosEDoc();

// What is wrong with the manager's address (a blank or malformed host or port), in words for
// the person; empty when the address can be used.
QString problemaEndereco(const ParametrosEDoc& parametros);

// "http://" + host + ":" + port for a bare host name, host + ":" + port when the host already
// begins with its scheme.
QString enderecoBase(const ParametrosEDoc& parametros);

// GET of the registration query with the query values percent-encoded, the custom headers
// "encode", "cnpj" and "grupo" in this order, and basic authentication.
net::HttpRequest montarRequisicao(const ParametrosEDoc& parametros, const QString& documento,
                                  const QString& uf, int tempoLimiteMs);

} // namespace registration
