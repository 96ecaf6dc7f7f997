// The client check of the marked orders: 1 000 distinct clients asked of the e-document
// manager's simulator answering after 100 ms (target: under 30 s), then the check's database
// work with every client already in the day's cache, for 2 500 and 10 000 orders of those
// clients, with the statements each sends (the same for both: nothing per order or client).
// SQLite always; PostgreSQL when KORVA_TEST_PG names a server, where the cached check of 10 000
// orders runs again through a relay that delays each direction by half of --rtt MS (default 1).
#include "BancoTemporario.h"
#include "ContadorComandos.h"
#include "PessoaBench.h"
#include "SessaoLenta.h"
#include "support/Retransmissor.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "peers/FakeEdocManager.h"
#include "registration/ConsultaClienteSefaz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream saida(stdout);
constexpr int kClientes = 1000;
constexpr int kPedidos = 10000;
constexpr auto kAtrasoGerenciador = std::chrono::milliseconds(100);
double idaEVoltaMs = 1; // --rtt MS

void inserir(QSqlDatabase& banco, const QString& sql, const QVariantList& valores) {
    QSqlQuery q(banco);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error(sql.toStdString());
}

// The CGC of client i: by its last digit the simulator enables it, does not (0) or answers
// with two registrations (9).
QString cgc(int cliente) {
    return QString("44%1").arg(cliente, 12, 10, QChar('0'));
}

// Company 1 with the manager's settings, the clients and the orders (order i of client
// i % kClientes).
void preparar(QSqlDatabase& banco, int porta) {
    banco.transaction();
    inserir(banco,
            "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
            "VALUES (1, 'ACME', '11222333000181')",
            {});
    inserir(banco,
            "INSERT INTO KORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
            "EDOC_USUARIO, EDOC_SENHA) VALUES (1, '127.0.0.1', ?, 'G1', 'u', 's')",
            {porta});
    for (int c = 0; c < kClientes; ++c)
        inserir(banco,
                "INSERT INTO KORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, TIPO_PESSOA) "
                "VALUES (?, 'CLIENTE', ?, 'J')",
                {c + 1, cgc(c)});
    for (int p = 0; p < kPedidos; ++p)
        inserir(banco,
                "INSERT INTO KORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) "
                "VALUES (?, 1, ?)",
                {p + 1, p % kClientes + 1});
    banco.commit();
}

// The console's pending list as the check reads it.
void listar(db::Dataset& lista) {
    lista.openEmpty({"SELECIONADO", "CONSULTA_SEFAZ", "SEQUENCIAL_PEDIDO", "CGC", "UF",
                     "TIPO_PESSOA", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "REPRESENTANTE"});
    for (int p = 0; p < kPedidos; ++p)
        lista.appendRow({{"SELECIONADO", 0},
                         {"CONSULTA_SEFAZ", 1},
                         {"SEQUENCIAL_PEDIDO", p + 1},
                         {"CGC", cgc(p % kClientes)},
                         {"UF", "SP"},
                         {"TIPO_PESSOA", "J"},
                         {"CODIGO_EMPRESA", 1},
                         {"CODIGO_CLIENTE", p % kClientes + 1},
                         {"REPRESENTANTE", "REP"}});
}

void marcar(db::Dataset& lista, int pedidos) {
    for (int linha = 0; linha < lista.recordCount(); ++linha)
        lista.setValue(linha, "SELECIONADO", linha < pedidos ? 1 : 0);
}

// The check of the first `pedidos` orders; its time in seconds.
double consultar(db::Dataset& lista, int pedidos) {
    marcar(lista, pedidos);
    registration::ConsultaClienteSefaz consulta(lista);
    QElapsedTimer relogio;
    relogio.start();
    consulta.gerenciaConsultaClienteSefaz();
    return relogio.nsecsElapsed() / 1e9;
}

// The session's company, as the console's session has it.
void escolherEmpresa() {
    const db::Dialect& dialeto = db::Connection::dataBase().dialect();
    db::execute(dialeto.callProgram("KORVA.PKG_KORVA.SET_EMPRESA", {{"p_empresa", ":e"}}),
                {{"e", 1}});
}

// The cached check of every order again through the relay, beside its time on loopback.
void medirComAtraso(const QString& endereco, db::Dataset& lista, double loopback) {
    comSessaoLenta(endereco, idaEVoltaMs, [&](const Retransmissor& relay) {
        escolherEmpresa();
        const long long antes = relay.idasEVoltas();
        const double tempo = consultar(lista, kPedidos);
        saida << "PostgreSQL: " << kPedidos << " pedidos com todos os clientes no cache, "
              << comparacaoComAtraso(idaEVoltaMs, tempo, loopback, relay.idasEVoltas() - antes)
              << Qt::endl;
    });
}

void medir(const QString& nome, const QString& endereco) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    devdb::initDatabase(url, false);
    peers::FakeEdocManager gerenciador;
    {
        QSqlDatabase sessao = db::openDatabase(url, "bench-host");
        devdb::installHostPrograms(sessao);
        preparar(sessao, gerenciador.port());
        if (sessao.driverName() == "QPSQL")
            QSqlQuery(sessao).exec("ANALYZE");
        db::Connection::dataBase().attach(sessao);
        escolherEmpresa();
        db::Dataset lista;
        listar(lista);

        gerenciador.setDelay(kAtrasoGerenciador);
        const double distintos = consultar(lista, kClientes);
        saida << QString("%1: %2 clientes distintos, gerenciador a %3 ms: %4 s (alvo: < 30 s), "
                         "%5 consultas, até %6 de uma vez%7")
                     .arg(nome)
                     .arg(kClientes)
                     .arg(kAtrasoGerenciador.count())
                     .arg(distintos, 0, 'f', 2)
                     .arg(gerenciador.requestCount())
                     .arg(gerenciador.maxInFlight())
                     .arg(distintos < 30 ? QString() : QString(" (ALVO NÃO ATINGIDO)"))
              << Qt::endl;

        gerenciador.clearRequests();
        double todos = 0;
        for (const int pedidos : {kPedidos / 4, kPedidos}) {
            ContadorComandos contador(db::Connection::dataBase());
            const double tempo = consultar(lista, pedidos);
            todos = tempo;
            saida << QString("%1: %2 pedidos com todos os clientes no cache: %3 s, %4")
                         .arg(nome)
                         .arg(pedidos)
                         .arg(tempo, 0, 'f', 3)
                         .arg(contador.terminar())
                  << Qt::endl;
        }
        saida << QString("%1: consultas ao gerenciador com o cache: %2")
                     .arg(nome)
                     .arg(gerenciador.requestCount())
              << Qt::endl;
        if (sessao.driverName() == "QPSQL")
            medirComAtraso(endereco, lista, todos);
        db::Connection::releaseAll();
        sessao.close();
    }
    QSqlDatabase::removeDatabase("bench-host");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const PessoaBench pessoa(true, &saida);
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf("--rtt"); i > 0 && i + 1 < args.size())
        idaEVoltaMs = args[i + 1].toDouble();
    try {
        QTemporaryDir pasta;
        medir("SQLite", "sqlite:" + pasta.filePath("a.db"));
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty())
            comBancoTemporario(servidor, "korva_bench_sefaz",
                               [](const QString& endereco) { medir("PostgreSQL", endereco); });
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
