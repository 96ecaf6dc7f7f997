#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace monitoring {

// Minutes a bearer token stays in use after the last recorded token exchange.
constexpr int kValidadeTokenMinutos = 120;
// Format of the resource pointers and of the log rows' time.
inline const char* const kFormatoPonteiro = "dd/MM/yyyy HH:mm:ss";

// One row of Q_ParametrosIntegracao: an account joined with one of its resources, found by the
// resource name in any letter case. Texts are trimmed; an empty text stands for a null one.
struct ParametrosIntegracao {
    qint64 id_integracao_api = 0;
    QString integracao; // account name
    QString operador;   // DOMINIO
    QString usuario;
    QString senha;
    QString token;
    QString nome_recurso; // upper case
    QString recurso;      // account URL followed by the resource path
    qint64 id_integracao_recurso = 0;
    QString ponteiro; // PONTEIRO_INTEGRACAO as stored
};

std::optional<ParametrosIntegracao> Q_ParametrosIntegracao(qint64 idApi,
                                                           const QString& nomeRecurso);
// Every resource of the account, in the order Q_ParametrosIntegracao takes the first of a name.
QList<ParametrosIntegracao> recursosDaConta(qint64 idApi);

// Q_ValidaToken: the stored token and the time until which it may be used (invalid when the
// pointer is missing or unreadable).
struct ValidadeToken {
    QString token;
    QDateTime validade_token;
};
std::optional<ValidadeToken> Q_ValidaToken(qint64 idApi, const QString& nomeRecurso);

// Stores the account's last bearer token.
void gravarToken(qint64 idApi, const QString& token);

} // namespace monitoring
