#pragma once

#include <QString>

namespace shell {

// SQL expressions the order lists and the remittance queries share (both backends).

// The text with Ç, Ã and Õ as C, A and O.
QString sqlSemCedilhaTil(const QString& texto);

// The remittance address: "address,number" in at most largura characters, the address (without
// Ç, Ã, Õ) shortened to make room for the number; no number leaves the "," (alone when the
// address is too long).
QString sqlEnderecoComNumero(const QString& endereco, const QString& numero, int largura = 50);

// The numbers of one key list of the session as whole numbers, for "column IN (...)" against
// a whole-number key column: compared as the column's own type, the server reaches the rows
// through the column's index.
QString sqlNumerosDaLista(int chave);

} // namespace shell
