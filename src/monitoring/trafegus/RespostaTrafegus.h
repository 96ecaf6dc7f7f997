#pragma once

#include "monitoring/ClienteRest.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

// What goes to Trafegus and how its answers read.
namespace monitoring {

// The end of a failure line.
inline const char* const kVerifiqueTrafegus = ", verique no console de integração";

// A request to Trafegus: it carries the installation's application code in X-App-Trafegus.
RequisicaoServico requisicaoTrafegus(const QString& endereco, const QByteArray& metodo,
                                     const QByteArray& corpo);

// The answer's `error` member is absent or a list.
bool erroEmLista(const RespostaServico& resposta);
// What a refusal shows: the error list's JSON text, the error member's text, or the answer.
QString textoDoErro(const RespostaServico& resposta);
// A member of the answer as trimmed text; empty when absent.
QString membroTrafegus(const RespostaServico& resposta, const char* nome);
// A code Trafegus gave; an error when it is not a number.
qint64 codigoTrafegus(const QString& codigo);
// A document's digits, and a number's text.
QString documentoTrafegus(const QVariant& valor);
QString numeroTrafegus(const QVariant& valor);

} // namespace monitoring
