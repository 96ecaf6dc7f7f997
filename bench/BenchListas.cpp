// The console's order lists on a demo database of 100 000 orders: time to open each list, the
// statements each costs, the time of the bare SELECT of the orders of the same company and
// period without joins, and the time the console takes to fill its pending grid. SQLite always;
// PostgreSQL when KORVA_TEST_PG names a server (a throw-away database is created on it).
#include "ContadorComandos.h"

#include "console/ListasPedidos.h"
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

namespace {

QTextStream saida(stdout);

constexpr int kPedidos = 100000;
constexpr int kRepeticoes = 3;

struct Periodo {
    int empresa = 0;
    QString coluna;
    QDate inicio;
    QDate fim;
};

double segundos(QElapsedTimer& relogio) {
    return relogio.nsecsElapsed() / 1e9;
}

// The company with most orders, its date column and the days its orders span.
Periodo periodoPrincipal() {
    Periodo p;
    db::Query empresas("SELECT CODIGO_EMPRESA FROM KORVA_VEN.PEDIDO GROUP BY CODIGO_EMPRESA "
                       "ORDER BY COUNT(*) DESC");
    empresas.exec();
    empresas.next();
    p.empresa = empresas.value(0).toInt();
    const QString filtro = db::scalar("SELECT ROTEIRIZAR_PEDIDOS_FILTRO FROM KORVA_VEN.PARAMETROS "
                                      "WHERE CODIGO_EMPRESA = :e",
                                      {{"e", p.empresa}})
                               .toString();
    p.coluna = filtro == "F" ? "DATA_FATURAMENTO" : filtro == "T" ? "DATA_ENTREGA" : "DATA_EMISSAO";
    db::Query datas(
        QString("SELECT MIN(%1), MAX(%1) FROM KORVA_VEN.PEDIDO WHERE CODIGO_EMPRESA = :e")
            .arg(p.coluna));
    datas.bind("e", p.empresa).exec();
    datas.next();
    p.inicio = datas.value(0).toDateTime().date();
    p.fim = datas.value(1).toDateTime().date();
    return p;
}

// Best of a few runs, in seconds.
double melhorTempo(const std::function<void()>& execucao) {
    double melhor = 1e9;
    for (int i = 0; i < kRepeticoes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        execucao();
        melhor = std::min(melhor, segundos(relogio));
    }
    return melhor;
}

double medirLista(const Periodo& p, console::ListaPedidos tipo, const QString& nome) {
    db::Dataset lista;
    QString comandos;
    {
        ContadorComandos contador(db::Connection::dataBase());
        console::abrirListaPedidos(lista, tipo, p.empresa, p.inicio, p.fim);
        comandos = contador.terminar(1);
    }
    const double tempo =
        melhorTempo([&] { console::abrirListaPedidos(lista, tipo, p.empresa, p.inicio, p.fim); });
    saida << QString("%1: %2 linhas, abrir %3 s, %4")
                 .arg(nome, -15)
                 .arg(lista.recordCount())
                 .arg(tempo, 0, 'f', 3)
                 .arg(comandos)
          << Qt::endl;
    return tempo;
}

double medirSelectSimples(const Periodo& p) {
    db::Dataset pedidos;
    pedidos.setSql(
        QString("SELECT PED.* FROM KORVA_VEN.PEDIDO PED WHERE PED.CODIGO_EMPRESA = :E "
                "AND PED.%1 >= :I AND %2 <= :F")
            .arg(p.coluna, db::Connection::dataBase().dialect().truncDay("PED." + p.coluna)));
    pedidos.setParam("E", p.empresa);
    pedidos.setParam("I", p.inicio);
    pedidos.setParam("F", p.fim);
    const double tempo = melhorTempo([&] { pedidos.reopen(); });
    saida << QString("%1: %2 linhas, %3 s")
                 .arg("SELECT simples", -15)
                 .arg(pedidos.recordCount())
                 .arg(tempo, 0, 'f', 3)
          << Qt::endl;
    return tempo;
}

// "&Localizar" on the pending tab of the real console, painted; the grid's part is what it
// takes beyond opening the list.
void medirGrade(const Periodo& p, double abrirPendentes) {
    db::execute(db::Connection::dataBase().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                                 {{"p_empresa", ":e"}}),
                {{"e", p.empresa}});
    TF_IntegracaoPedidosRoteirizacao console;
    console.show();
    QApplication::processEvents();
    auto* empresa = console.findChild<QComboBox*>("cmbEmpresa");
    empresa->setCurrentIndex(empresa->findData(p.empresa));
    console.findChild<QDateEdit*>("edtDataInicial")->setDate(p.inicio);
    console.findChild<QDateEdit*>("edtDataFinal")->setDate(p.fim);
    const double localizar = melhorTempo([&] {
        console.B_LocalizarClick();
        QApplication::processEvents();
    });
    saida << QString("%1: preencher %2 s (Localizar completo %3 s)")
                 .arg("Grade pendentes", -15)
                 .arg(std::max(0.0, localizar - abrirPendentes), 0, 'f', 3)
                 .arg(localizar, 0, 'f', 3)
          << Qt::endl;
}

void medir(const QString& nome, const QString& endereco) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    QElapsedTimer relogio;
    relogio.start();
    devdb::initDatabase(url, true, {kPedidos});
    saida << "== " << nome << ": base de demonstração criada em "
          << QString::number(segundos(relogio), 'f', 1) << " s" << Qt::endl;
    {
        QSqlDatabase sessao = db::openDatabase(url, "bench-host");
        devdb::installHostPrograms(sessao);
        db::Connection::dataBase().attach(sessao);
        const Periodo p = periodoPrincipal();
        saida << QString("empresa %1, %2 de %3 a %4")
                     .arg(p.empresa)
                     .arg(p.coluna, p.inicio.toString("dd/MM/yyyy"), p.fim.toString("dd/MM/yyyy"))
              << Qt::endl;
        const double pendentes = medirLista(p, console::ListaPedidos::Pendentes, "Pendentes");
        medirLista(p, console::ListaPedidos::Inconsistentes, "Inconsistentes");
        medirLista(p, console::ListaPedidos::Enviados, "Enviados");
        const double simples = medirSelectSimples(p);
        medirGrade(p, pendentes);
        saida << QString("Pendentes / SELECT simples: %1x").arg(pendentes / simples, 0, 'f', 2)
              << Qt::endl;
        db::Connection::releaseAll();
        sessao.close();
    }
    QSqlDatabase::removeDatabase("bench-host");
}

void administrar(const QString& servidor, const QString& comando) {
    {
        QSqlDatabase admin = db::openDatabase(db::DatabaseUrl::parse(servidor), "bench-admin");
        QSqlQuery(admin).exec(comando);
        admin.close();
    }
    QSqlDatabase::removeDatabase("bench-admin");
}

void medirPostgres(const QString& servidor) {
    const QString banco = QString("korva_bench_%1").arg(QCoreApplication::applicationPid());
    const db::DatabaseUrl url = db::DatabaseUrl::parse(servidor);
    administrar(servidor, "CREATE DATABASE " + banco);
    try {
        medir("PostgreSQL",
              QString("postgresql://%1@%2:%3/%4").arg(url.user, url.host).arg(url.port).arg(banco));
    } catch (...) {
        administrar(servidor, "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)");
        throw;
    }
    administrar(servidor, "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)");
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        medir("SQLite", "sqlite:" + pasta.filePath("bench.db"));
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty())
            medirPostgres(servidor);
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
