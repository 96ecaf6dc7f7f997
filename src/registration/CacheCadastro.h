#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

// The one-day cache of registration answers in KORVA.CACHE_CADASTRO: at most one row per CNPJ
// and state, rows older than the start of the day before yesterday removed on every write.
namespace registration {

// The CNPJ and state of a lookup, as asked (the cache's key).
struct ChaveCadastro {
    QString cnpj;
    QString uf;
    friend bool operator==(const ChaveCadastro&, const ChaveCadastro&) = default;
};
inline size_t qHash(const ChaveCadastro& chave, size_t seed = 0) {
    return qHashMulti(seed, chave.cnpj, chave.uf);
}

// The answer kept for the CNPJ and state within the last 24 hours; empty when there is none
// or when it has no status (cStat).
QString lerCache(const QString& cnpj, const QString& uf);
// The same for many keys at once, through one statement; keys without an answer are absent.
QHash<ChaveCadastro, QString> lerCaches(const QList<ChaveCadastro>& chaves);

// Every answer kept within the last 24 hours that has a status, read at once.
QHash<ChaveCadastro, QString> lerCacheDoDia();
// True for an answer that may be kept: at most 4000 characters and with a status.
bool podeGuardarNoCache(const QString& resposta);

// Replaces the row of the CNPJ and state by this answer and removes the old rows, as one unit:
// in its own transaction unless the caller already has one open.
void gravarCache(const QString& cnpj, const QString& uf, const QString& resposta);
// The same for many answers at once (distinct keys), through three statements.
void gravarCaches(const QList<std::pair<ChaveCadastro, QString>>& respostas);

} // namespace registration
