#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Retransmissor;

// A session on the PostgreSQL server of `endereco` through a relay that delays each direction
// by half of `idaEVoltaMs`, adopted as "Data_Base" while `corpo` runs; released afterwards (the
// caller adopts its own session again).
void comSessaoLenta(const QString& endereco, double idaEVoltaMs,
                    const std::function<void(const Retransmissor&)>& corpo);

// "ida e volta de R ms: T s (loopback L s, Nx), K idas e voltas do cliente": a delayed run
// beside the same run on loopback.
QString comparacaoComAtraso(double idaEVoltaMs, double tempo, double loopback, long long idas);

// The round trip "--rtt MS" of the arguments asks for; `padrao` without it.
double idaEVoltaPedida(const QStringList& argumentos, double padrao);
