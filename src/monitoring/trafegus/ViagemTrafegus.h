#pragma once

#include "monitoring/CamposJson.h"

#include <QDateTime>
#include <QString>

// The body of a Trafegus trip insert, built from the romaneio's Trafegus datasets.
namespace monitoring {

// A date and time as Trafegus reads it: ISO 8601 with milliseconds and the local offset
// ("2024-05-01T08:30:00.000-03:00"; "Z" when the offset is zero).
QString dataHoraTrafegus(const QDateTime& momento);

// A delivery address as Trafegus takes it: the trade name cut to 30 characters and the street
// with "Ç", "Ã", "Õ" read as "C", "A", "O"; street and number joined by "," within 50
// characters, the street shortened to fit.
QString nomeLocalTrafegus(const QString& nomeFantasia);
QString enderecoLocalTrafegus(const QString& rua, const QString& numero);

// {"viagem": [...]} for the romaneio: one trip per row of Q_InserirViagemTrafegus, with the
// vehicle, the driver, the forecasts counted from `agora`, the route's polyline, the origin,
// the delivery places with their transport documents and invoices, and the destination.
Json corpoViagemTrafegus(int codigoEmpresa, double sequencialRomaneio, const QString& polyline,
                         const QDateTime& agora);

} // namespace monitoring
