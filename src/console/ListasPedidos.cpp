/*
 * Opens an order list and applies its display settings, and turns a typed name into a list type.
 */
#include "console/ListasPedidos.h"

#include "db/Connection.h"
#include "db/Dataset.h"

namespace console {

// Closing comes first and the settings last, once the open has brought the fields in.
void abrirListaPedidos(db::Dataset& lista, ListaPedidos tipo, int empresa, const QDate& inicio,
                       const QDate& fim) {
    lista.close();
    lista.setSql(sqlListaPedidos(tipo, db::Connection::dataBase().dialect()));
    lista.setParam("CODIGO_EMPRESA", empresa);
    lista.setParam("DATA_INICIAL", inicio);
    lista.setParam("DATA_FINAL", fim);
    lista.open();
    aposAbrirListaPedidos(lista, tipo);
}

// Kept apart from the opening so that code reopening a list by itself can apply the same settings.
void aposAbrirListaPedidos(db::Dataset& lista, ListaPedidos tipo) {
    lista.setDisplayFormat("TOTAL_PESO", "##,##0.00");
    lista.setDisplayFormat("TOTAL_QTDE", "##,##0");
    if (tipo != ListaPedidos::Inconsistentes)
        lista.setFieldEditable("SELECIONADO");
}

// Blanks around the name and its case are ignored: " Enviados " gives Enviados. An unknown or
// empty name gives nullopt.
std::optional<ListaPedidos> listaPorNome(const QString& nome) {
    const QString n = nome.trimmed().toLower();
    if (n == "pendentes")
        return ListaPedidos::Pendentes;
    if (n == "inconsistentes")
        return ListaPedidos::Inconsistentes;
    if (n == "enviados")
        return ListaPedidos::Enviados;
    return std::nullopt;
}

} // namespace console
