#pragma once

#include "monitoring/CamposJson.h"

#include <QString>
#include <optional>

// The numbers of a route collected from Ravex, checked before anything is stored: a value out of
// range rejects its route instead of being stored wrapped or truncated.
namespace monitoring {

// An order number: a JSON integer or a text of digits, greater than zero; nothing for fractions,
// exponents, signs, other characters or numbers past 64 bits.
std::optional<qint64> numeroPedidoDaRota(const Json& valor);

// A loading order: a whole number (as for the order number) from 0 to the largest integer of
// the column.
std::optional<int> ordemCarregamentoDaRota(const Json& valor);

// A distance in metres as text (decimal point or comma): empty is 0; otherwise a finite number,
// not negative, whose kilometres fit the romaneio's column; nothing for anything else.
std::optional<double> distanciaDaRota(const QString& texto);

} // namespace monitoring
