#pragma once

#include "LeituraLog.h"
#include "db/Query.h"
#include "monitoring/MonitoramentoViagens.h"
#include "peers/FakePathfindMonitor.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <memory>

// Company 1 monitors its trips with Pathfind (account 3) through an in-process simulator.
// Romaneio 10 carries orders 101 to 103 on route "R-77" with three points of interest, truck 7
// (plate "ABC 1D23") and driver 20.
class MonitoramentoFixture : public testsupport::DatabaseTest {
  protected:
    static constexpr const char* kUuid = "9f1c2d3e-4b5a-4c6d-8e7f-a1b2c3d4e5f6";
    static constexpr const char* kTokenAntigo = "tok-antigo-5be0c7d1";
    static constexpr int kApi = 3;

    void SetUp() override;

    // A monitoring exchange for romaneio 10, shown (FormShow) and with a short time-out.
    std::unique_ptr<monitoring::MonitoramentoViagens> novo();

    void enderecoDaConta(const QString& url);
    // A stored token whose pointer is `minutos` minutes old, accepted by the simulator.
    void tokenGuardado(int minutos, const QString& token = kTokenAntigo);
    void estado(int valor);
    int estado();
    QString tokenDaConta();
    QString ponteiro(const QString& recurso);
    int pedidosAo(const std::string& caminho);

    testsupport::FakeInteracao pessoa;
    peers::FakePathfindMonitor servico;
};
