#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

// Runs a measurement on a database of its own on the PostgreSQL server of `servidor` (an
// address as KORVA_TEST_PG gives it): the database is created first and dropped afterwards,
// also when the measurement throws. `medir` receives the new database's address.
void comBancoTemporario(const QString& servidor, const QString& prefixo,
                        const std::function<void(const QString& endereco)>& medir);

// The server of KORVA_TEST_PG; empty, said on `saida`, when none is named.
QString servidorDoBench(QTextStream& saida);
