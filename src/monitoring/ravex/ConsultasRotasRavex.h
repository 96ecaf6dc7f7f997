#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>

namespace db {
class Dataset;
class Pipeline;
} // namespace db

// What the Ravex route collection reads and writes. A read is prepared on a dataset that the
// caller opens, alone or together with the others of a window, and then read.
namespace monitoring {

// The active vehicle of each plate (a hyphen matches a blank; the lowest code when several do),
// by the plate as given; a plate without one is absent.
void consultarVeiculosRavex(db::Dataset& consulta, const QStringList& placas);
QHash<QString, QVariant> veiculosRavex(const db::Dataset& consulta);

// The freight mode of new romaneios ("0" when the company sets none).
void consultarFretePadraoRavex(db::Dataset& consulta, int codigoEmpresa);
QString fretePadraoRavex(const db::Dataset& consulta);

// The romaneios of the company that already carry the Ravex routes (by route id; the lowest
// number of each).
void consultarRomaneiosDasRotas(db::Dataset& consulta, int codigoEmpresa,
                                const QStringList& idsRota);
QHash<QString, qint64> romaneiosDasRotas(const db::Dataset& consulta);

// An order of a route as the checks see it; an order that is not the company's reads as the
// default.
struct PedidoDaRota {
    bool daEmpresa = false;
    bool temRomaneio = false;
    bool cancelado = false;
};
// The company's orders of those numbers; and the company's orders sent to Ravex that no romaneio
// carries yet (the ones its routes are planned from), the latest first up to a bound.
void consultarPedidosDaRota(db::Dataset& consulta, int codigoEmpresa, const QList<qint64>& pedidos);
void consultarPedidosEnviadosRavex(db::Dataset& consulta, int codigoEmpresa);
// The orders either read, added to `lidos`.
void lerPedidosDaRota(const db::Dataset& consulta, std::map<qint64, PedidoDaRota>& lidos);

// The unregistered plate or the rejected order of a route, committed on its own.
void gravarInconsistenciaRavex(int codigoEmpresa, double sequencialRomaneio, qint64 pedido,
                               const QString& descricao, const QString& placa);
struct RomaneioRavex {
    int codigoEmpresa = 0;
    double sequencialRomaneio = 0;
    double idRetorno = 0;
    QString idRota;
    QString fretePadrao;
    double km = 0;
    QVariant codigoVeiculo;
};
// The route's return record and romaneio, queued on `escritas` (the server's time and user).
void inserirRomaneioRavex(db::Pipeline& escritas, const RomaneioRavex& romaneio);
// The order tied to the romaneio with its returned-route row, queued on `escritas`.
void atribuirPedidoRota(db::Pipeline& escritas, const RomaneioRavex& romaneio, const QString& placa,
                        int ordem, qint64 pedido);
// The vehicle of the romaneio of a returned route of the company; null when the company has
// no such returned route.
std::optional<QVariant> veiculoDoRetornoRavex(int codigoEmpresa, double idRetorno);

} // namespace monitoring
