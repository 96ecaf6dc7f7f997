#pragma once

#include <QString>
#include <QVariantMap>

namespace db {
class Dataset;
}

// The monitoring window's datasets, opened for a company and a romaneio.
namespace monitoring {

// Opens a dataset on `sql` with its parameters bound by name.
void abrirConsulta(db::Dataset& dataset, const QString& sql, const QVariantMap& parametros);
// The parameters naming a company's romaneio.
QVariantMap chaveRomaneio(int codigoEmpresa, double sequencialRomaneio);

// Q_Parametros: the company's monitoring parameters.
void abrirParametros(db::Dataset& dataset, int codigoEmpresa);
// Q_Romaneio: one row per order of the romaneio (none when the romaneio has no vehicle).
void abrirRomaneio(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Whether the romaneio is one of the company's.
bool romaneioDaEmpresa(int codigoEmpresa, double sequencialRomaneio);
// Whether the romaneio's vehicle is a registered equipment.
bool veiculoCadastrado(int codigoEmpresa, double sequencialRomaneio);
// Q_ValidaStatusRomaneio: the romaneio's monitoring state (0 when null or absent).
int statusMonitoramento(int codigoEmpresa, double sequencialRomaneio);
// Writes the romaneio's monitoring state.
void gravarStatusMonitoramento(double sequencialRomaneio, int estado);

} // namespace monitoring

namespace monitoring {
// The company of a romaneio; 0 when there is no such romaneio.
int empresaDoRomaneio(double sequencialRomaneio);
} // namespace monitoring
