#pragma once

#include <QString>

namespace db {
class Dialect;
}

// The console's other queries (the order lists are in ListasPedidos.h).
namespace console {

// Q_Empresa: the companies the user may work with, CODIGO_EMPRESA and the shown text
// RAZAO_SOCIAL (" 01 - NAME": a blank, the code in two digits, " - ", the name), ordered by
// that text.
QString sqlEmpresas(const db::Dialect& dialect);

// Q_Parametros: every sales parameter of the company :CODIGO_EMPRESA.
QString sqlParametros();

// qryRetorno: the returned-route records of :CODIGO_EMPRESA imported between the days
// :DATA_INICIAL and :DATA_FINAL (both included), by record number.
QString sqlRetornos(const db::Dialect& dialect);

// qryProdutos: the active product groups with their families, unmarked.
QString sqlProdutosCarga();

// qryVeiculos: the active vehicles with their model and owner, unmarked.
QString sqlVeiculosCarga();

// Q_CargaIinicialCliente: the delivery places of the clients of :CODIGO_EMPRESA's orders in the
// invoicing period :DATA_FATURAMENTO_INICIAL to :DATA_FATURAMENTO_FINAL.
QString sqlCargaInicialClientes(const db::Dialect& dialect);

} // namespace console
