/*
 * Builds tax numbers from a numeric base: the base is padded to a fixed width, then
 * withCheckDigits appends two modulo-11 digits, the second computed over the first as well.
 */
#include "devdb/DemoDataDocuments.h"

#include <vector>

namespace devdb::demo {

namespace {

// Modulo-11 check digit over the digits with the given weights.
int checkDigit(const QString& digits, const std::vector<int>& weights) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += digits[qsizetype(i)].digitValue() * weights[i];
    const int rest = sum % 11;
    // For the CPF base 123456789 the sum is 210, the rest 1 and the digit 0; the second sum is
    // 255, the rest 2 and the digit 9, giving "09".
    return rest < 2 ? 0 : 11 - rest;
}

QString withCheckDigits(QString digits, std::vector<int> weights) {
    digits += QString::number(checkDigit(digits, weights));
    weights.insert(weights.begin(), weights.front() + 1); // the second digit weighs one more
    return digits + QString::number(checkDigit(digits, weights));
}

} // namespace

QString cnpj(qint64 base) {
    // A base longer than 12 digits keeps its last 12.
    const QString digits = QString::number(base).rightJustified(12, '0').right(12);
    return withCheckDigits(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

QString cpf(qint64 base) {
    const QString digits = QString::number(base).rightJustified(9, '0').right(9);
    return withCheckDigits(digits, {10, 9, 8, 7, 6, 5, 4, 3, 2});
}

QString formatCnpj(const QString& d) {
    return QString("%1.%2.%3/%4-%5")
        .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

QString formatCpf(const QString& d) {
    return QString("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
}

} // namespace devdb::demo
