#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Dataset;
class Pipeline;
} // namespace db

// The Ravex datasets of an order, a vehicle and a romaneio, and the Ravex ids kept on the
// host's records.
namespace monitoring {

// Q_Pedido: the order with its client (the delivery client when there is one), the client's
// type and the delivery place's address, and the Ravex ids of the three.
void abrirPedidoRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialPedido);
// Q_ValidaClienteRavex: the client's type and the Ravex ids of both.
void abrirClienteRavex(db::Dataset& dataset, qint64 codigoCliente);
// Q_Peso: one row per product of the order, by product code, its gross weight as text with
// two decimals and a point.
void abrirPesoRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialPedido);
// Q_ItemPedido: the order's items with their product and the Ravex ids.
void abrirItensPedidoRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialPedido);
// Q_TipoVeiculo and Q_Veiculo: the vehicle's type and the vehicle, with their owner.
void abrirTipoVeiculoRavex(db::Dataset& dataset, qint64 codigoEquipamento);
void abrirVeiculoRavex(db::Dataset& dataset, qint64 codigoEquipamento);
// Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais (company 0: any company) and
// Q_ItensNotasFiscais.
void abrirViagemFaturada(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
void abrirEntregasRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
void abrirNotasRavex(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
void abrirItensNotaRavex(db::Dataset& dataset, qint64 idNotaFiscal);

// The Ravex id of a host record (by its key); a null id clears it.
enum class RegistroRavex {
    TipoCliente,
    Cliente,
    Produto,
    Pedido,
    ItemPedido,
    TipoVeiculo,
    Proprietario,
    Veiculo,
    Viagem,
    Entrega,
    Nota,
    ItemNota
};
void gravarIdRavex(RegistroRavex registro, const QVariant& chave, const QVariant& id);
// Clears the ids of the romaneio's trip, deliveries, invoices and invoice items.
void limparIdsViagemRavex(double sequencialRomaneio);

// The order's integration record as "Envia Pedido" leaves it: sent ('E').
void gravarPedidoIntegradoRavex(double sequencialPedido);

} // namespace monitoring
