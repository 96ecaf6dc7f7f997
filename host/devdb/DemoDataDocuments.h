#pragma once

#include <QString>

// Brazilian tax numbers for the demo registrations, with valid check digits.
namespace devdb::demo {

// The 14 digits of the CNPJ whose first 12 digits are `base` (zero-padded on the left).
QString cnpj(qint64 base);
// The 11 digits of the CPF whose first 9 digits are `base`.
QString cpf(qint64 base);
// "12.345.678/0001-95" and "123.456.789-09".
QString formatCnpj(const QString& digits);
QString formatCpf(const QString& digits);

} // namespace devdb::demo
