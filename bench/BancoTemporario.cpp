#include "BancoTemporario.h"

#include "db/Connection.h"
#include "db/DatabaseUrl.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

void administrar(const QString& servidor, const QString& comando) {
    {
        QSqlDatabase admin = db::openDatabase(db::DatabaseUrl::parse(servidor), "bench-admin");
        QSqlQuery(admin).exec(comando);
        admin.close();
    }
    // Qt needs every QSqlDatabase and QSqlQuery on a connection gone before its removal, hence the
    // inner block.
    QSqlDatabase::removeDatabase("bench-admin");
}

} // namespace

void comBancoTemporario(const QString& servidor, const QString& prefixo,
                        const std::function<void(const QString& endereco)>& medir) {
    // Process 4321 with prefix korva_bench_exp gets korva_bench_exp_4321, so concurrent runs don't
    // collide.
    const QString banco = QString("%1_%2").arg(prefixo).arg(QCoreApplication::applicationPid());
    const db::DatabaseUrl url = db::DatabaseUrl::parse(servidor);
    // FORCE ends sessions still connected to the database, which would otherwise block the drop.
    const QString descartar = "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)";
    administrar(servidor, "CREATE DATABASE " + banco);
    try {
        medir(QString("postgresql://%1@%2:%3/%4").arg(url.user, url.host).arg(url.port).arg(banco));
    } catch (...) {
        administrar(servidor, descartar);
        throw;
    }
    administrar(servidor, descartar);
}

QString servidorDoBench(QTextStream& saida) {
    const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
    if (servidor.isEmpty())
        saida << "KORVA_TEST_PG não informado: nada a medir" << Qt::endl;
    return servidor;
}
