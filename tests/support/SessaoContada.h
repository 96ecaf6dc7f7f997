#pragma once

#include "support/Retransmissor.h"

#include <QSqlDatabase>
#include <QString>

namespace testsupport {

// A second session on a PostgreSQL test database, through a relay on loopback (no delay) that
// counts the client's round trips, adopted as "Data_Base" while it lives; the test's own session
// is adopted again afterwards.
class SessaoContada {
  public:
    SessaoContada(const QString& url, const QSqlDatabase& sessaoDoTeste);
    ~SessaoContada();
    SessaoContada(const SessaoContada&) = delete;
    SessaoContada& operator=(const SessaoContada&) = delete;

    long long idasEVoltas() const { return relay_.idasEVoltas(); }

  private:
    Retransmissor relay_;
    QSqlDatabase sessao_;
    QSqlDatabase sessaoDoTeste_;
};

} // namespace testsupport
