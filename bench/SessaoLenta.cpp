#include "SessaoLenta.h"

#include "support/Retransmissor.h"

#include "db/Connection.h"
#include "db/DatabaseUrl.h"

#include <QSqlDatabase>

void comSessaoLenta(const QString& endereco, double idaEVoltaMs,
                    const std::function<void(const Retransmissor&)>& corpo) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    Retransmissor relay(url.host, url.port, idaEVoltaMs);
    {
        // The block destroys lenta before removeDatabase runs, since Qt expects no QSqlDatabase
        // object to be using the connection by then.
        QSqlDatabase lenta =
            db::openDatabase(db::DatabaseUrl::parse(relay.endereco(endereco)), "bench-lenta");
        db::Connection::dataBase().attach(lenta);
        corpo(relay);
        db::Connection::releaseAll();
        lenta.close();
    }
    QSqlDatabase::removeDatabase("bench-lenta");
}

QString comparacaoComAtraso(double idaEVoltaMs, double tempo, double loopback, long long idas) {
    return QString("ida e volta de %1 ms: %2 s (loopback %3 s, %4x), %5 idas e voltas do cliente")
        .arg(idaEVoltaMs)
        .arg(tempo, 0, 'f', 3)
        .arg(loopback, 0, 'f', 3)
        .arg(tempo / loopback, 0, 'f', 2)
        .arg(idas);
}

double idaEVoltaPedida(const QStringList& argumentos, double padrao) {
    const qsizetype i = argumentos.indexOf("--rtt");
    return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1].toDouble() : padrao;
}
