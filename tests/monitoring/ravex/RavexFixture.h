#pragma once

#include "LeituraLog.h"
#include "db/Query.h"
#include "monitoring/MonitoramentoViagens.h"
#include "peers/FakeRavex.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <memory>

// Company 1 exports to Ravex 2.0 and monitors with Ravex (account 6) through an in-process
// simulator.
//   Orders: 101 of client 900 (type 3 "SUPERMERCADO", neither with a Ravex id) with item 1001
//   (product 1, no id) and item 1002 (product 2, id "PD-2"); 102 of client 901 (type 4 and the
//   client with ids) with item 1003 (product 2). Open orders 103 and 104 (item 1004); 105 is
//   cancelled.
//   Vehicles: 7 (plate "ABC 1D23", type 1 with id "TV-1", owner 1 without document); 8 (plate
//   "XYZ9A87", type 2 without id, owner 2 with a document the simulator knows).
//   Romaneio 10 (vehicle 7): orders 101 (loaded second) and 102 (loaded first), each with an
//   active invoice (5001 with transport document 3001, 5002 without) of one item.
class RavexFixture : public testsupport::DatabaseTest {
  protected:
    static constexpr const char* kSenha = "S3nha-Ravex!";
    static constexpr int kApi = 6;

    void SetUp() override;

    // A monitoring exchange of company 1 (romaneio 10), shown and with a short time-out.
    std::unique_ptr<monitoring::MonitoramentoViagens> novo();
    // The romaneio 10 ready for "Envia": its clients carry their Ravex ids.
    void viagemPronta();
    // A route of the simulator with the given orders (number, loading order or null).
    static std::string rota(const std::string& id, const std::string& placa,
                            const std::string& itens);

    QVariant coluna(const QString& sql);
    int contar(const QString& tabela);
    QStringList caminhos(); // method and path of each request but the login
    std::string corpo(const std::string& caminho, int ocorrencia = 0);

    testsupport::FakeInteracao pessoa;
    peers::FakeRavex servico;
};
