// A Pathfind answer of 10 000 orders (100 routes of 100; --por-rota 10 makes 1 000 routes)
// imported, beside the same inserts and updates done directly in one transaction with prepared
// statements, and the statements each costs at 2 500 and 10 000 orders, to show they grow linearly
// with the orders; the Roadnet and Visilog answers of the same routes imported too. On PostgreSQL
// each import of 10 000 orders runs again through a relay that delays each direction by half of
// --rtt MS (default 1), with the client's round trips it counted. SQLite always; PostgreSQL when
// KORVA_TEST_PG names a server. Formats named as arguments (Pathfind, Roadnet, Visilog) are the
// only ones run.
#include "BancoTemporario.h"
#include "ContadorComandos.h"
#include "Medida.h"
#include "PessoaBench.h"
#include "SessaoLenta.h"
#include "support/Retransmissor.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "import/FormatoPathfind.h"
#include "import/ImportacaoArquivo.h"
#include "import/ImportacaoVisilog.h"
#include "shell/Interacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

namespace {

QTextStream saida(stdout);
int porRota = 100;           // --por-rota N: orders per route
double idaEVoltaMs = 1;      // --rtt MS
QStringList formatosPedidos; // the formats named on the command line (all when none)

QString campo(const QString& texto, int largura, bool direita = true) {
    return direita ? texto.rightJustified(largura, ' ', true) : texto.leftJustified(largura, ' ');
}

// The Pathfind file: route r carries orders r*n+1 .. r*n+n (n = --por-rota).
void escreverPathfind(QFile& f, int pedidos) {
    for (int r = 0; r < pedidos / porRota; ++r) {
        const QString cabecalho = "HEADER " + campo("ABC-1234", 8, false) + QString(9, ' ') +
                                  campo("100", 2) + QString(49, ' ') + campo("123.40", 8) +
                                  campo("0", 7);
        f.write((cabecalho + "\r\n").toLatin1());
        for (int i = 1; i <= porRota; ++i) {
            const QString linha = QString(7, ' ') + campo("ABC-1234", 8, false) + " " +
                                  campo(QString::number(i), 3) + campo("50", 15) + QString(9, ' ') +
                                  campo(QString::number(r * porRota + i), 15);
            f.write((linha + "\r\n").toLatin1());
        }
    }
}

// The Roadnet file of the same routes: plate;km;order;date;order number;route number.
void escreverRoadnet(QFile& f, int pedidos) {
    for (int p = 1; p <= pedidos; ++p)
        f.write(QString("ABC-1234;123.4;%1;2024-03-01;%2;%3\r\n")
                    .arg((p - 1) % porRota + 1)
                    .arg(p)
                    .arg((p - 1) / porRota + 1)
                    .toLatin1());
}

// The Visilog answer of the same routes (JSON).
void escreverVisilog(QFile& f, int pedidos) {
    QStringList rotas;
    for (int r = 0; r < pedidos / porRota; ++r) {
        QStringList lista;
        for (int i = 1; i <= porRota; ++i)
            lista << QString("{\"PED_DOC\":%1,\"PED_ROTA_SEQ\":%2,\"PED_ROTA\":%3}")
                         .arg(r * porRota + i)
                         .arg(i)
                         .arg(r + 1);
        rotas << QString(
                     "{\"ROT_PLACA\":\"ABC-1234\",\"ROT_CODROTA\":\"R%1\",\"ROT_LISTPED\":[%2]}")
                     .arg(r + 1)
                     .arg(lista.join(','));
    }
    f.write(("[" + rotas.join(',') + "]").toUtf8());
}

// One answer format: its file and its import.
struct Formato {
    QString nome;
    void (*escrever)(QFile&, int);
    int layout; // 0: Visilog
};

const Formato kFormatos[] = {{"Pathfind", escreverPathfind, 3},
                             {"Roadnet", escreverRoadnet, 5},
                             {"Visilog", escreverVisilog, 0}};

QString escreverArquivo(const QTemporaryDir& pasta, const Formato& formato, int pedidos) {
    const QString caminho = pasta.filePath(QString("%1-%2.txt").arg(formato.nome).arg(pedidos));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    formato.escrever(f, pedidos);
    return caminho;
}

void prepararBase(int pedidos) {
    db::Connection& c = db::Connection::dataBase();
    c.startTransaction();
    db::execute("INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, "
                "FRETE_PADRAO) VALUES (1, 3, '1')");
    db::execute("INSERT INTO KORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, "
                "ATIVO_INATIVO) VALUES (10, 'ABC-1234', 'A')");
    db::Query pedido("INSERT INTO KORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
                     "CODIGO_CLIENTE) VALUES (:p, 1, 50)");
    for (int p = 1; p <= pedidos; ++p)
        pedido.bind("p", p).exec();
    c.commit();
}

// The imports' rows undone. The orders, updated twice a run, are vacuumed (the server's own
// vacuum is off for them, below); the key lists' table still grows from run to run, as it does
// between the server's own vacuums, so that each run is a little slower than the one before.
void desfazer() {
    for (const char* sql :
         {"UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, "
          "ORDEM_CARREGAMENTO = NULL, USUARIO_INCLUSAO_ROMANEIO = NULL, "
          "DATA_INCLUSAO_ROMANEIO = NULL",
          "DELETE FROM KORVA_VEN.ROMANEIO", "DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
          "DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS", "DELETE FROM KORVA.CLAUSULA_IN",
          "DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR"})
        db::execute(sql);
    if (db::Connection::dataBase().database().driverName() == "QPSQL")
        db::execute("VACUUM KORVA_VEN.PEDIDO");
}

// The server plans the host programs on statistics of tables that already hold routes, as a
// company's do: they are taken once, after the first import, and the emptied tables are never
// analysed again (an analysis of empty tables makes the loading-order adjustment scan the
// returned orders once per order, which would measure the planner rather than the import).
void desligarAnaliseAutomatica(QSqlDatabase& sessao) {
    if (sessao.driverName() != "QPSQL")
        return;
    QSqlQuery q(sessao);
    for (const char* tabela :
         {"KORVA_VEN.PEDIDO", "KORVA_VEN.ROMANEIO", "KORVA.CLAUSULA_IN",
          "KORVA_VEN.RETORNO_ROTEIRIZADOR", "KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"})
        q.exec(QString("ALTER TABLE %1 SET (autovacuum_enabled = off)").arg(tabela));
}

void analisar(QSqlDatabase& sessao) {
    if (sessao.driverName() == "QPSQL")
        QSqlQuery(sessao).exec("ANALYZE");
}

// The import's writes done directly: the record, one manifest per route, and for each order
// its returned-route row (numbered by its sequence), its key-list row and its update, in one
// transaction.
void gravarDireto(int pedidos) {
    db::Connection& c = db::Connection::dataBase();
    const db::Dialect& d = c.dialect();
    c.startTransaction();
    db::execute("INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, "
                "CODIGO_EMPRESA, NOME_ARQUIVO, SITUACAO) VALUES (1, 1, 'bench.txt', 'F')");
    db::Query romaneio("INSERT INTO KORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
                       "TIPO_TRANSPORTE, KM_FINAL, CODIGO_VEICULO) VALUES (:r, 1, 'PR', 123.4, "
                       "10)");
    db::Query linha("INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO "
                    "(ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, "
                    "PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO) VALUES (" +
                    d.nextValue("KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO") +
                    ", 1, 1, 'ABC-1234', :o, :p)");
    db::Query chave("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, :p)");
    db::Query pedido("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, "
                     "USUARIO_INCLUSAO_ROMANEIO = " +
                     d.sessionUser() + ", DATA_INCLUSAO_ROMANEIO = " + d.serverTime() +
                     " WHERE SEQUENCIAL_PEDIDO = :p");
    for (int r = 0; r < pedidos / porRota; ++r) {
        romaneio.bind("r", r + 1).exec();
        for (int i = 1; i <= porRota; ++i) {
            const int p = r * porRota + i;
            linha.bind("o", i).bind("p", p).exec();
            chave.bind("p", p).exec();
            pedido.bind("r", r + 1).bind("p", p).exec();
        }
    }
    c.commit();
}

importacao::ResultadoImportacao executar(const Formato& formato, const QString& arquivo) {
    if (formato.layout != 0)
        return importacao::processaRetorno(*importacao::formatoDoLayout(formato.layout), arquivo, 1,
                                           0);
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return importacao::processaRetornoVisilog(QString::fromUtf8(f.readAll()), 1);
}

double importar(const Formato& formato, const QString& arquivo, QString* comandos) {
    PessoaBench pessoa(false);
    ContadorComandos contador(db::Connection::dataBase());
    QElapsedTimer relogio;
    relogio.start();
    const auto r = executar(formato, arquivo);
    const double tempo = relogio.nsecsElapsed() / 1e9;
    *comandos = contador.terminar();
    if (r.resultado <= 0)
        throw std::runtime_error(pessoa.mensagens.join(" | ").toStdString());
    return tempo;
}

// The import on loopback and through a relay that delays each direction by half the round trip,
// each the median of kExecucoes runs taken in turns (every run leaves the tables a little larger,
// so that runs taken one side after the other favour the first), with the client's round trips
// through the relay.
void medirComAtraso(QSqlDatabase& sessao, const QString& endereco, const Formato& formato,
                    const QString& arquivo) {
    comSessaoLenta(endereco, idaEVoltaMs, [&](const Retransmissor& relay) {
        const QSqlDatabase lenta = QSqlDatabase::database("bench-lenta", false);
        Medida perto, longe;
        long long idas = 0;
        QString comandos;
        for (int i = 0; i < kExecucoes; ++i) {
            db::Connection::dataBase().attach(sessao);
            perto.segundos.push_back(importar(formato, arquivo, &comandos));
            desfazer();
            db::Connection::dataBase().attach(lenta);
            const long long antes = relay.idasEVoltas();
            longe.segundos.push_back(importar(formato, arquivo, &comandos));
            idas = relay.idasEVoltas() - antes;
            desfazer();
        }
        saida << formato.nome << ": importação de 10000 pedidos, "
              << comparacaoComAtraso(idaEVoltaMs, longe.mediana(), perto.mediana(), idas)
              << "; medianas de " << kExecucoes << " (loopback " << perto.texto() << ", "
              << longe.texto() << ")" << Qt::endl;
    });
}

double importarEImprimir(const Formato& formato, const QString& arquivo, int pedidos) {
    QString comandos;
    const double tempo = importar(formato, arquivo, &comandos);
    saida << QString("%1: importação de %2 pedidos: %3 s (%4)")
                 .arg(formato.nome)
                 .arg(pedidos)
                 .arg(tempo, 0, 'f', 3)
                 .arg(comandos)
          << Qt::endl;
    return tempo;
}

void medir(const QString& nome, const QString& endereco, const QTemporaryDir& pasta) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    devdb::initDatabase(url, false);
    QSqlDatabase sessao = db::openDatabase(url, "bench-importacao");
    devdb::installHostPrograms(sessao);
    db::Connection::dataBase().attach(sessao);
    saida << "== " << nome << Qt::endl;
    prepararBase(10000);
    desligarAnaliseAutomatica(sessao);
    importarEImprimir(kFormatos[0], escreverArquivo(pasta, kFormatos[0], 2500), 2500);
    analisar(sessao);
    desfazer();
    double pathfind = 0;
    for (const Formato& formato : kFormatos) {
        if (!formatosPedidos.isEmpty() && !formatosPedidos.contains(formato.nome))
            continue;
        const QString arquivo = escreverArquivo(pasta, formato, 10000);
        const double tempo = importarEImprimir(formato, arquivo, 10000);
        pathfind = formato.layout == 3 ? tempo : pathfind;
        desfazer();
        if (sessao.driverName() == "QPSQL") {
            medirComAtraso(sessao, endereco, formato, arquivo);
            db::Connection::dataBase().attach(sessao);
        }
    }
    QElapsedTimer relogio;
    relogio.start();
    gravarDireto(10000);
    const double direto = relogio.nsecsElapsed() / 1e9;
    saida << QString("gravação direta de 10000 pedidos: %1 s; importação Pathfind / direta: %2x")
                 .arg(direto, 0, 'f', 3)
                 .arg(pathfind / direto, 0, 'f', 2)
          << Qt::endl;
    db::Connection::releaseAll();
    sessao.close();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf("--rtt"); i > 0 && i + 1 < args.size())
        idaEVoltaMs = args[i + 1].toDouble();
    if (const qsizetype i = args.indexOf("--por-rota"); i > 0 && i + 1 < args.size())
        porRota = std::max(1, args[i + 1].toInt());
    for (const Formato& formato : kFormatos)
        if (args.contains(formato.nome))
            formatosPedidos << formato.nome;
    try {
        QTemporaryDir pasta;
        medir("SQLite", "sqlite:" + pasta.filePath("bench.db"), pasta);
        QSqlDatabase::removeDatabase("bench-importacao");
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty()) {
            comBancoTemporario(servidor, "korva_bench_imp", [&pasta](const QString& endereco) {
                medir("PostgreSQL", endereco, pasta);
                QSqlDatabase::removeDatabase("bench-importacao");
            });
        }
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
