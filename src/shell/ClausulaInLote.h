#pragma once

#include <QList>
#include <QStringList>

// Filing many values under one key of the key lists at once: a statement of many rows per batch,
// so a run's round trips grow with its batches and not with its values.
namespace shell {

// Files each number under the key (NUMERO); with textos, the row of numeros[i] also holds
// textos[i] (CARACTER). The key is not cleared first.
void InsereNumerosClausulaIn(int chave, const QList<qint64>& numeros,
                             const QStringList& textos = {});

} // namespace shell
