#pragma once

#include "net/HttpClient.h"
#include "registration/XmlCadastro.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

// The steps of a registration lookup that do not depend on how the manager was reached: one
// lookup (TF_SEFAZ) and the lookups of a whole check (ConsultasCadastro) share them.
namespace registration {

struct ParametrosEDoc;

// The reason given when the current company has no manager settings.
QString semParametros();

// Input the cache's columns cannot hold, refused before anything is asked; empty when fine.
QString problemaEntrada(const QString& cnpj, const QString& uf);

// Empties the situation and status and gives the reason.
void limparSituacao(TXMLCadastro& cadastro, const QString& motivo);

// Fills the situation, status and reason from the answer text in XML (or the manager's
// failure text).
void interpretarResposta(TXMLCadastro& cadastro);

// The request of the registration query with the lookup's limits; throws shell::Erro when the
// manager's address cannot be used.
net::HttpRequest requisicaoCadastro(const ParametrosEDoc& parametros, const QString& documento,
                                    const QString& uf, int tempoLimiteMs);

// The manager's answer as the record's XML, interpreted; a failed exchange becomes the reason.
void receberResposta(TXMLCadastro& cadastro, const net::HttpResponse& resposta);

// The result of an answer: 0 enabled, 1 not enabled, -1 no usable answer. `cadastro` gets the
// answer's text, status and reason and the registration that decided; `inscricaoDoCliente`
// gives the client's own state registration and is asked only for status 112.
int concluirConsulta(const TXMLCadastro& resposta, TXMLCadastro& cadastro,
                     const std::function<QString()>& inscricaoDoCliente);

// The state registration (digits only) of the first client of each CNPJ, digits compared with
// digits, through one statement; CNPJs without a client are absent.
QHash<QString, QString> inscricoesDosClientes(const QStringList& cnpjs);

// The warning of an answer the cache could not keep.
QString avisoCacheRecusado(const std::exception& falha);

} // namespace registration
