#include "monitoring/ravex/ValoresRota.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace monitoring {

namespace {

// The romaneio's kilometres are a number(12,2).
constexpr double kMaiorDistanciaMetros = 1e10 * 1000;

std::optional<qint64> inteiroNaoNegativo(const Json& valor) {
    if (valor.is_number_unsigned()) {
        const auto numero = valor.get<std::uint64_t>();
        if (numero > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(numero);
    }
    if (valor.is_number_integer()) {
        const auto numero = valor.get<std::int64_t>();
        return numero < 0 ? std::nullopt : std::optional<qint64>(numero);
    }
    if (!valor.is_string())
        return std::nullopt;
    const QString texto = QString::fromStdString(valor.get<std::string>()).trimmed();
    if (texto.isEmpty() ||
        !std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 numero = texto.toLongLong(&ok);
    return ok ? std::optional<qint64>(numero) : std::nullopt;
}

} // namespace

std::optional<qint64> numeroPedidoDaRota(const Json& valor) {
    const std::optional<qint64> numero = inteiroNaoNegativo(valor);
    return numero && *numero > 0 ? numero : std::nullopt;
}

std::optional<int> ordemCarregamentoDaRota(const Json& valor) {
    const std::optional<qint64> ordem = inteiroNaoNegativo(valor);
    if (!ordem || *ordem > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*ordem);
}

std::optional<double> distanciaDaRota(const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return 0.0;
    bool ok = false;
    const double metros = QString(limpo).replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(metros) || metros < 0 || metros >= kMaiorDistanciaMetros)
        return std::nullopt;
    return metros;
}

} // namespace monitoring
