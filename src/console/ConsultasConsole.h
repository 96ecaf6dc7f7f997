#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Dataset;
class Dialect;
} // namespace db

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
// The columns of qryRetorno up to its FROM clause (alias R), for a WHERE of one's own.
extern const char* const kSelectRetornos;

// qryProdutos: the active product groups with their families, unmarked.
QString sqlProdutosCarga();

// qryVeiculos: the active vehicles with their model and owner, unmarked.
QString sqlVeiculosCarga();

// Q_CargaIinicialCliente: the delivery places of the clients of :CODIGO_EMPRESA's orders in the
// invoicing period :DATA_FATURAMENTO_INICIAL to :DATA_FATURAMENTO_FINAL.
QString sqlCargaInicialClientes(const db::Dialect& dialect);

// qryCargaInicialProduto: the active products whose material's (family, group) is one of the
// marked pairs of the product list: key 4 holds each pair's group (NUMERO) with its family
// (CARACTER). Columns and number writing as in the export run's product query; by description.
QString sqlCargaInicialProduto(const db::Dialect& dialect);

// Openers of the console's datasets, shared by the window and the command line. Each one sets
// the query and its parameters on the dataset's connection and (re)opens it.
void abrirEmpresas(db::Dataset& empresas);
void abrirParametros(db::Dataset& parametros, const QVariant& empresa);
void abrirRetornos(db::Dataset& retornos, int empresa, const QDate& inicio, const QDate& fim);
// The initial load's products and vehicles: the mark SELECIONADO is editable.
void abrirProdutosCarga(db::Dataset& produtos);
void abrirVeiculosCarga(db::Dataset& veiculos);
void abrirCargaInicialClientes(db::Dataset& clientes, int empresa, const QDate& inicio,
                               const QDate& fim);

} // namespace console
