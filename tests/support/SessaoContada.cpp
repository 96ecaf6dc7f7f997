/*
 * Swaps the connection used as Data_Base for one that goes through the relay, and puts the test's
 * session back on destruction.
 */
#include "support/SessaoContada.h"

#include "db/Connection.h"

namespace testsupport {

namespace {
const QString kNome = "korva-test-contada";
}

SessaoContada::SessaoContada(const QString& url, const QSqlDatabase& sessaoDoTeste)
    : relay_(db::DatabaseUrl::parse(url).host, db::DatabaseUrl::parse(url).port, 0),
      sessao_(db::openDatabase(db::DatabaseUrl::parse(relay_.endereco(url)), kNome)),
      sessaoDoTeste_(sessaoDoTeste) {
    db::Connection::dataBase().attach(sessao_);
}

SessaoContada::~SessaoContada() {
    db::Connection::dataBase().closeDatasets();
    db::Connection::dataBase().attach(sessaoDoTeste_);
    sessao_.close();
    // The handle must let go of the connection before removeDatabase, which expects no
    // QSqlDatabase to be using it.
    sessao_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(kNome);
}

} // namespace testsupport
