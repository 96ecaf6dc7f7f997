#pragma once

#include "monitoring/MonitoramentoViagens.h"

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
