#pragma once

#include "monitoring/MonitoramentoViagens.h"
#include "peers/RestPeer.h"

#include <QStringList>

// What the monitoring tests read of an action: the integration log rows and the window's log.

// Identifiers of the log rows, oldest first.
QStringList identificadores();
// Every text column of every log row, joined.
QString textoDosRegistros();
// The window's log lines, joined.
QString textoDoLog(const monitoring::MonitoramentoViagens& m);
// The window's log lines of one colour.
QStringList linhas(const monitoring::MonitoramentoViagens& m, monitoring::Cor cor);

// The faults of an answer every service's table of failing operations is tried against.
inline constexpr peers::Falha kFalhasDeResposta[] = {peers::Falha::Erro500, peers::Falha::NaoJson,
                                                     peers::Falha::Profunda, peers::Falha::Enorme,
                                                     peers::Falha::Perdida};
// RESOLVE_INTEGRACAO of the newest log row: 1 for a failure left to resolve.
int resolveDoUltimoRegistro();
// The length of the window's longest log line.
qsizetype linhaMaisLonga(const monitoring::MonitoramentoViagens& m);
