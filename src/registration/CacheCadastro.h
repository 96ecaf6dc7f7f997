#pragma once

#include <QHash>
#include <QString>

// The one-day cache of registration answers in KORVA.CACHE_CADASTRO: at most one row per CNPJ
// and state, rows older than the start of the day before yesterday removed on every write.
namespace registration {

// The answer kept for the CNPJ and state within the last 24 hours; empty when there is none
// or when it has no status (cStat).
QString lerCache(const QString& cnpj, const QString& uf);

// Every answer kept within the last 24 hours that has a status, read at once, by chaveCache.
QHash<QString, QString> lerCacheDoDia();
QString chaveCache(const QString& cnpj, const QString& uf);
// True for an answer that may be kept: at most 4000 characters and with a status.
bool podeGuardarNoCache(const QString& resposta);

// Replaces the row of the CNPJ and state by this answer and removes the old rows, as one unit:
// in its own transaction unless the caller already has one open.
void gravarCache(const QString& cnpj, const QString& uf, const QString& resposta);

} // namespace registration
