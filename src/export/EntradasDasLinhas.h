#pragma once

#include "export/EntradasExportacao.h"

#include <memory>

namespace db {
class Dataset;
}

// The entries of a marked row of an order list (the pending or the sent list).
namespace exportacao {

QString alinhadoDireita(const QString& texto, int n);  // R(n)
QString alinhadoEsquerda(const QString& texto, int n); // L(n)

std::unique_ptr<TPedidoRoteirizador> pedidoRoteirizador(const db::Dataset& lista, int linha);
std::unique_ptr<TClienteRoteirizador> clienteRoteirizador(const db::Dataset& lista, int linha);
std::unique_ptr<TPedidoRoadnet> pedidoRoadnet(const db::Dataset& lista, int linha);
// reenvio: the sent list, where the number is cut to 15 characters.
std::unique_ptr<TPedidoRastreador> pedidoRastreador(const db::Dataset& lista, int linha,
                                                    bool reenvio);
std::unique_ptr<TClienteRastreador> clienteRastreador(const db::Dataset& lista, int linha,
                                                      const QString& idEntrada, bool reenvio);

// Values of a row: text (null gives the empty text; a column the list lacks too) and number.
QString texto(const db::Dataset& lista, int linha, const char* coluna);
double numero(const db::Dataset& lista, int linha, const char* coluna);

} // namespace exportacao
