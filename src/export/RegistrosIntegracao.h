#pragma once

#include "export/EntradasExportacao.h"

#include <functional>
#include <map>

namespace db {
class Dataset;
}

// The key list of the marked orders and the integration records an export writes.
namespace exportacao {

// Files every marked record of the list (also those a grid filter hides) under key 1 of the
// key lists, after emptying it; gives their count. The list is left on its last record.
int carregarPedidosSelecionados(db::Dataset& lista);

// Writes the record of each order entry (update by order, else insert with a new identifier;
// an identifier is drawn for every entry). The list is refreshed once afterwards, also when a
// record fails; the records written before the failure stay. Gives the records written.
int atualizarPedidoIntegracao(const ListaEntradas& pedidos, const QString& arquivo,
                              const std::function<void()>& atualizarLista);

// The same for client entries (Visilog), without refresh.
int atualizarClienteIntegracao(const ListaEntradas& clientes, const QString& arquivo);

// SITUACAO_INTEGRACAO of the client's record; null without record.
QVariant situacaoClienteIntegrado(const QString& codigoCliente);
// The same for many clients, in one statement per thousand: every code given has its entry.
std::map<QString, QVariant> situacoesClientesIntegrados(const QStringList& codigosClientes);

} // namespace exportacao
