// The Ravex route collection of 100 routes of 10 orders each on PostgreSQL (KORVA_TEST_PG), its
// database side on loopback and through a relay that delays each direction by half of `--rtt MS`
// (default 10), the Ravex simulator on loopback: the time of one run each on a fresh demo
// database, their ratio and the client's round trips to the database.
#include "BancoTemporario.h"
#include "PessoaBench.h"
#include "SessaoLenta.h"
#include "support/Retransmissor.h"

#include "db/Connection.h"
#include "db/DatabaseUrl.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "monitoring/MonitoramentoViagens.h"
#include "peers/FakeRavex.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTextStream>

namespace {

QTextStream saida(stdout);
constexpr int kEmpresaRavex = 4;
constexpr int kRotas = 100;
constexpr int kPedidosPorRota = 10;
constexpr qint64 kPrimeiroPedido = 900001;

// The company's account pointed at the simulator, the collection's pointer two hours back (one
// window), and the orders of the routes, copies of the company's first order sent to Ravex (as
// "Envia Pedido" leaves them: a route is planned from the orders Ravex has).
void preparar(const QString& enderecoSimulador) {
    db::execute("UPDATE KORVA_MAT.INTEGRACAO_API SET URL = :url WHERE ID_INTEGRACAO_API = "
                "(SELECT ID_API_RAVEX FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :e)",
                {{"url", enderecoSimulador}, {"e", kEmpresaRavex}});
    db::execute(
        "UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p "
        "WHERE NOME_RECURSO = 'obterRotas'",
        {{"p", QDateTime::currentDateTime().addSecs(-7200).toString("dd/MM/yyyy HH:mm:ss")}});
    db::execute(
        "INSERT INTO KORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, DATA_EMISSAO, DATA_ENTREGA, FECHADO, SITUACAO, VALOR, "
        "ID_INTEGRACAO_RAVEX) "
        "SELECT :primeiro + g - 1, :primeiro + g - 1, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, "
        "P.DATA_EMISSAO, P.DATA_ENTREGA, 1, 'L', P.VALOR, 'RVX-' || g "
        "FROM generate_series(1, :n) g, "
        "(SELECT * FROM KORVA_VEN.PEDIDO WHERE CODIGO_EMPRESA = :e "
        "ORDER BY SEQUENCIAL_PEDIDO LIMIT 1) P",
        {{"primeiro", kPrimeiroPedido}, {"n", kRotas * kPedidosPorRota}, {"e", kEmpresaRavex}});
}

// The routes the simulator plans: each of its orders in loading order, on one of the demo's
// active vehicles.
std::string rotas() {
    const std::string placa = db::scalar("SELECT NUMERO_PLACA FROM KORVA_FRO.EQUIPAMENTO "
                                         "WHERE ATIVO_INATIVO = 'A' ORDER BY CODIGO_EQUIPAMENTO")
                                  .toString()
                                  .toStdString();
    std::string json = "[";
    for (int r = 0; r < kRotas; ++r) {
        std::string itens;
        for (int i = 0; i < kPedidosPorRota; ++i)
            itens += (i ? "," : "") + std::string(R"({"pedido":{"numero":)") +
                     std::to_string(kPrimeiroPedido + r * kPedidosPorRota + i) +
                     R"(},"ordemCarregamento":)" + std::to_string(i + 1) + "}";
        json += (r ? "," : "") + std::string(R"({"id":"BENCH-)") + std::to_string(r + 1) +
                R"(","veiculo":{"placa":")" + placa +
                R"(","modelo":"TRUCK"},"distanciaAjustadaemMetros":12500,"itens":[)" + itens + "]}";
    }
    return json + "]";
}

// One collection; its time, and the manifests it made.
double coletar(int& romaneios) {
    monitoring::MonitoramentoViagens m;
    m.vCodigoEmpresa = kEmpresaRavex;
    m.FormShow();
    QElapsedTimer relogio;
    relogio.start();
    const bool ok = m.acionar("Processa Retorno");
    const double tempo = relogio.nsecsElapsed() / 1e9;
    romaneios = int(m.romaneiosColetados().size());
    if (!ok)
        for (const monitoring::LinhaLog& linha : m.linhasLog())
            if (linha.cor == monitoring::Cor::Vermelho)
                saida << "  " << linha.texto.left(300) << Qt::endl;
    return tempo;
}

// One run on a fresh demo database, on loopback or through the relay; the client's round trips
// through the relay (0 on loopback).
double medirEm(const QString& servidor, double idaEVoltaMs, long long& idas, int& romaneios) {
    double tempo = 0;
    comBancoTemporario(servidor, "korva_bench_rotas", [&](const QString& endereco) {
        const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
        devdb::initDatabase(url, true);
        peers::FakeRavex ravex;
        QSqlDatabase sessao = db::openDatabase(url, "bench-rotas");
        db::Connection::dataBase().attach(sessao);
        preparar(QString::fromStdString(ravex.baseUrl()));
        ravex.setRotas(rotas());
        db::Connection::releaseAll();
        if (idaEVoltaMs <= 0) {
            db::Connection::dataBase().attach(sessao);
            tempo = coletar(romaneios);
            db::Connection::releaseAll();
        } else {
            comSessaoLenta(endereco, idaEVoltaMs, [&](const Retransmissor& relay) {
                const long long antes = relay.idasEVoltas();
                tempo = coletar(romaneios);
                idas = relay.idasEVoltas() - antes;
            });
        }
        sessao.close();
    });
    QSqlDatabase::removeDatabase("bench-rotas");
    return tempo;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double idaEVoltaMs = idaEVoltaPedida(app.arguments(), 10);
    const QString servidor = servidorDoBench(saida);
    if (servidor.isEmpty())
        return 0;
    const PessoaBench pessoa(true, &saida);
    try {
        long long idas = 0;
        int romaneiosLoopback = 0, romaneiosAtraso = 0;
        const double loopback = medirEm(servidor, 0, idas, romaneiosLoopback);
        const double atrasado = medirEm(servidor, idaEVoltaMs, idas, romaneiosAtraso);
        saida << QString("PostgreSQL, coleta de %1 rotas de %2 pedidos (%3 e %4 romaneios): ")
                     .arg(kRotas)
                     .arg(kPedidosPorRota)
                     .arg(romaneiosLoopback)
                     .arg(romaneiosAtraso)
              << comparacaoComAtraso(idaEVoltaMs, atrasado, loopback, idas) << Qt::endl;
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
