// An order's and a manifest's history on the demo database of 100 000 orders (a client per 20
// orders), with a busy integration log (200 000 rows over 20 000 keys) and 100 000 client checks
// recorded (20 a client): the median of 5 runs with the fastest and slowest, the events listed
// and the statements the server ran; then the same without the log's index on its key, to show
// what the index is for. SQLite always; PostgreSQL when KORVA_TEST_PG names a server (a
// throw-away database is created on it). Target: each history under a second.
#include "BancoTemporario.h"
#include "ContadorComandos.h"
#include "Medida.h"

#include "db/Connection.h"
#include "db/DatabaseUrl.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "historico/Historico.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

namespace {

QTextStream saida(stdout);

constexpr int kPedidos = 100000;
constexpr int kLinhasLog = 200000;
constexpr int kChavesLog = 20000;
constexpr int kConsultas = 100000;
constexpr double kMetaSegundos = 1.0;

bool todasAtingidas = true;

// The busy rows: log rows whose keys run over the first manifests' numbers (and beyond), and
// client checks spread over the clients of the demo.
void encherHistorico() {
    db::execute(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < %1) "
                        "INSERT INTO KORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, "
                        "ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, "
                        "RESOLVE_INTEGRACAO) SELECT 1000000 + i, NULL, '13/03/2024 09:00:00', "
                        "'Troca INCLUSÃO', CAST(i % %2 AS TEXT), 'Integração Concluida', 0 "
                        "FROM n")
                    .arg(kLinhasLog)
                    .arg(kChavesLog));
    db::execute(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < %1) "
                        "INSERT INTO KORVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, "
                        "CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, USUARIO, "
                        "NOME_ARQUIVO, ARQUIVO) SELECT 1000000 + i, C.CODIGO_CLIENTE, "
                        "C.DATA, 'Z', 0, 'Consulta Automática Sefaz', 'KORVA', 'x.txt', "
                        "'<cStat>111</cStat><cSit>1</cSit>' FROM n JOIN (SELECT CODIGO_CLIENTE, "
                        "ROW_NUMBER() OVER (ORDER BY CODIGO_CLIENTE) - 1 ORDEM, "
                        "CAST('2024-03-11 08:00:00' AS TIMESTAMP) DATA "
                        "FROM KORVA_FIN.CLIENTE) C "
                        "ON C.ORDEM = i % (SELECT COUNT(*) FROM KORVA_FIN.CLIENTE)")
                    .arg(kConsultas));
}

// `comMeta`: the run counts for the target (the runs without the index only show its worth).
void medirHistoria(const QString& backend, const QString& nome, bool comMeta,
                   const std::function<void(db::Dataset&)>& abrir) {
    db::Dataset historico;
    QString comandos;
    {
        ContadorComandos contador(db::Connection::dataBase());
        abrir(historico);
        comandos = contador.terminar();
    }
    const Medida m = medir([&] { abrir(historico); });
    const bool atingida = m.mediana() < kMetaSegundos;
    todasAtingidas = todasAtingidas && (atingida || !comMeta);
    saida << QString("%1 %2: %3 eventos em %4; %5; meta de %6 s %7")
                 .arg(backend, nome)
                 .arg(historico.recordCount())
                 .arg(m.texto(), comandos)
                 .arg(kMetaSegundos, 0, 'f', 0)
                 .arg(atingida ? "atingida" : "NÃO atingida")
          << Qt::endl;
}

void medirBackend(const QString& nome, const QString& endereco) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    QElapsedTimer relogio;
    relogio.start();
    devdb::initDatabase(url, true, {kPedidos, kPedidos / 20}); // analysed too
    {
        QSqlDatabase sessao = db::openDatabase(url, "bench-host");
        devdb::installHostPrograms(sessao);
        db::Connection::dataBase().attach(sessao);
        encherHistorico();
        db::execute("ANALYZE");
        saida << "== " << nome << ": base de demonstração (" << kPedidos << " pedidos) com "
              << kLinhasLog << " linhas de log e " << kConsultas << " consultas, criada em "
              << QString::number(relogio.nsecsElapsed() / 1e9, 'f', 1) << " s" << Qt::endl;
        qint64 pedido = 0, romaneio = 0;
        {
            db::Query alvo("SELECT MIN(SEQUENCIAL_PEDIDO), MIN(SEQUENCIAL_ROMANEIO) "
                           "FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL");
            alvo.exec();
            alvo.next();
            pedido = alvo.value(0).toLongLong();
            romaneio = alvo.value(1).toLongLong();
        } // read whole, so that the index can be dropped afterwards
        const qint64 ultimo =
            db::scalar("SELECT MAX(SEQUENCIAL_PEDIDO) FROM KORVA_VEN.PEDIDO").toLongLong();
        const auto deUmPedido = [](qint64 n) {
            return [n](db::Dataset& h) { historico::abrirHistoricoPedido(h, n); };
        };
        const auto rodada = [&](const QString& rotulo, bool comMeta) {
            medirHistoria(nome, QString("pedido %1 (romaneio)%2").arg(pedido).arg(rotulo), comMeta,
                          deUmPedido(pedido));
            medirHistoria(nome, QString("pedido %1 (o último)%2").arg(ultimo).arg(rotulo), comMeta,
                          deUmPedido(ultimo));
            medirHistoria(
                nome, QString("romaneio %1%2").arg(romaneio).arg(rotulo), comMeta,
                [romaneio](db::Dataset& h) { historico::abrirHistoricoRomaneio(h, romaneio); });
        };
        rodada({}, true);
        db::execute("DROP INDEX KORVA_MAT.IX_INTEGRACAO_LOG_CHAVE");
        rodada(" sem o índice da chave do log", false);
        db::Connection::releaseAll();
        sessao.close();
    }
    QSqlDatabase::removeDatabase("bench-host");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        medirBackend("SQLite", "sqlite:" + pasta.filePath("bench.db"));
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty())
            comBancoTemporario(servidor, "korva_bench", [](const QString& endereco) {
                medirBackend("PostgreSQL", endereco);
            });
        saida << (todasAtingidas ? "== Meta atingida: cada história em menos de 1 s"
                                 : "== Meta NÃO atingida")
              << Qt::endl;
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return todasAtingidas ? 0 : 1;
}
