#pragma once

#include "LeituraLog.h"
#include "db/Query.h"
#include "monitoring/MonitoramentoViagens.h"
#include "peers/FakeTrafegus.h"
#include "support/FakeInteracao.h"
#include "support/TestDatabase.h"

#include <QTemporaryFile>
#include <memory>

// Company 1 monitors its trips with Trafegus (account 4) through an in-process simulator; the
// installation's application code is "042". Romaneio 10: truck 7 (plate "ABC 1D23"), driver 20,
// assistant 30, carrier 1; order 101 of client 900 loaded second, with invoice 5001 and its
// transport document 3001; order 102 of client 901 loaded first, at its delivery place, with
// invoice 5002 and no transport document.
class TrafegusFixture : public testsupport::DatabaseTest {
  protected:
    static constexpr const char* kSenha = "S3nha-Trafegus!";
    static constexpr int kApi = 4;

    void SetUp() override;
    void TearDown() override;

    // A monitoring exchange for romaneio 10, shown (FormShow) and with a short time-out.
    std::unique_ptr<monitoring::MonitoramentoViagens> novo();
    void configuracao(const QByteArray& texto);

    void estado(int valor, qint64 viagem = 0);
    int estado();
    QVariant coluna(const QString& sql);
    QStringList caminhos(); // method and path of each request to the simulator

    testsupport::FakeInteracao pessoa;
    peers::FakeTrafegus servico;
    QTemporaryFile arquivoConfiguracao;
};
