/*
 * Opens the console's datasets by one sequence: close, set the statement text, bind its
 * parameters, open. Parameters belong to the statement, so they are bound after the text is
 * replaced and before the rows are fetched.
 */
#include "console/ConsultasConsole.h"

#include "db/Connection.h"
#include "db/Dataset.h"

namespace console {

namespace {

// Leaves the dataset closed, so the caller still has to bind and open it.
void reabrir(db::Dataset& dataset, const QString& sql) {
    dataset.close();
    dataset.setSql(sql);
}

// Taken from the dataset's own connection, so the SQL is written for the database that will run
// it.
const db::Dialect& dialeto(db::Dataset& dataset) {
    return dataset.connection().dialect();
}

} // namespace

void abrirEmpresas(db::Dataset& empresas) {
    reabrir(empresas, sqlEmpresas(dialeto(empresas)));
    empresas.open();
}

void abrirParametros(db::Dataset& parametros, const QVariant& empresa) {
    reabrir(parametros, sqlParametros());
    parametros.setParam("CODIGO_EMPRESA", empresa);
    parametros.open();
}

void abrirRetornos(db::Dataset& retornos, int empresa, const QDate& inicio, const QDate& fim) {
    reabrir(retornos, sqlRetornos(dialeto(retornos)));
    retornos.setParam("CODIGO_EMPRESA", double(empresa));
    retornos.setParam("DATA_INICIAL", inicio);
    retornos.setParam("DATA_FINAL", fim);
    retornos.open();
}

void abrirProdutosCarga(db::Dataset& produtos) {
    reabrir(produtos, sqlProdutosCarga());
    produtos.open();
    // Made editable after the open, since SELECIONADO is a constant 0 in the query and has no
    // table column behind it.
    produtos.setFieldEditable("SELECIONADO");
}

void abrirVeiculosCarga(db::Dataset& veiculos) {
    reabrir(veiculos, sqlVeiculosCarga());
    veiculos.open();
    veiculos.setFieldEditable("SELECIONADO");
}

void abrirCargaInicialClientes(db::Dataset& clientes, int empresa, const QDate& inicio,
                               const QDate& fim) {
    reabrir(clientes, sqlCargaInicialClientes(dialeto(clientes)));
    clientes.setParam("CODIGO_EMPRESA", double(empresa));
    clientes.setParam("DATA_FATURAMENTO_INICIAL", inicio);
    clientes.setParam("DATA_FATURAMENTO_FINAL", fim);
    clientes.open();
}

} // namespace console
