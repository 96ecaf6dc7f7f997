#pragma once

#include <QString>

namespace db {
class Dataset;
}

// The Trafegus datasets of a romaneio and the Trafegus codes kept on the host's records.
namespace monitoring {

// Q_BuscaAjudanteRomaneio: the carrier's name, the driver and the two assistants.
void abrirAjudantesRomaneio(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Q_InserirViagemTrafegus: one row for a romaneio not cancelled that has outgoing invoices
// (company 0: any company), with its plan, trip type and carrier.
void abrirViagemTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Q_VeiculoTrafegus: the vehicle's plate.
void abrirVeiculoTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Q_MotoristaTrafegus: the driver's document.
void abrirMotoristaTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Q_OrigemEmpresaTrafegus: the address of the romaneio's company.
void abrirOrigemTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Q_LocalEntregaTrafegus: one row per client and loading order, in ascending loading order,
// without foreign deliveries. The address comes from the delivery place, else from the
// delivery client, else from the client; texts are raw (see localTrafegus).
void abrirLocaisTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio);
// Q_ConhecimentosTrafegus: the active transport documents of the romaneio's invoices to a
// client; with a loading order, only those of that loading order's orders.
void abrirConhecimentosTrafegus(db::Dataset& dataset, int codigoEmpresa, double sequencialRomaneio,
                                qint64 codigoCliente, int ordemCarregamento = -1);
// Q_NFeConhecimentosTrafegus: the electronic invoices a transport document covers.
void abrirNotasConhecimentoTrafegus(db::Dataset& dataset, int codigoEmpresa,
                                    double sequencialRomaneio, qint64 idCte);

// The Trafegus codes kept on the vehicle, the employees of an entity and the romaneio.
void gravarVeiculoTrafegus(qint64 codigoVeiculo, qint64 codigo);
void gravarFuncionarioTrafegus(qint64 idEntidade, qint64 codigo);
void gravarViagemTrafegus(double sequencialRomaneio, qint64 codigo);

} // namespace monitoring
