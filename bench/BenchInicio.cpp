// The start of a command and of the console on PostgreSQL (KORVA_TEST_PG): `roteirizacao info`,
// `pedidos` and `validar` of the demo's company 1, and `korva-host --screenshot` of its console,
// each run as its own process on loopback and through a relay that delays each direction by half
// of `--rtt MS` (default 10): the medians of five runs side by side, with the round trips the
// relay counted for one run.
#include "BancoTemporario.h"
#include "Medida.h"
#include "SessaoLenta.h"
#include "support/Retransmissor.h"

#include "db/DatabaseUrl.h"
#include "devdb/DevDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream saida(stdout);

struct Cenario {
    const char* nome;
    QString programa; // beside the benchmark's folder
    QStringList argumentos;
};

QString programa(const QString& nome) {
    return QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath(nome);
}

QList<Cenario> cenarios(const QString& pasta) {
    const QStringList periodo{"--de", "01/03/2024", "--ate", "31/03/2024"};
    return {
        {"info", programa("roteirizacao"), {"--empresa", "1", "info"}},
        {"pedidos pendentes", programa("roteirizacao"),
         QStringList{"--empresa", "1", "pedidos", "--lista", "pendentes"} + periodo},
        {"validar", programa("roteirizacao"),
         QStringList{"--empresa", "1", "validar"} + periodo + QStringList{"--todos"}},
        {"console (korva-host)",
         programa("korva-host"),
         {"--empresa", "1", "--screenshot", pasta + "/console.png"}},
    };
}

// One run of the scenario on the database of `endereco`; throws when it fails.
void executar(const Cenario& c, const QString& endereco) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(c.programa, QStringList{"--db", endereco} + c.argumentos);
    if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() > 1)
        throw std::runtime_error(QString("%1 falhou: %2")
                                     .arg(c.nome, QString::fromUtf8(processo.readAll()))
                                     .toStdString());
}

Medida medirCenario(const Cenario& c, const QString& endereco) {
    return medir([&] { executar(c, endereco); });
}

void medirTodos(const QString& endereco, double idaEVoltaMs, const QString& pasta) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    devdb::initDatabase(url, true);
    Retransmissor relay(url.host, url.port, idaEVoltaMs);
    const QString lenta = relay.endereco(endereco);
    for (const Cenario& c : cenarios(pasta)) {
        const Medida loopback = medirCenario(c, endereco);
        const long long antes = relay.idasEVoltas();
        executar(c, lenta);
        const long long idas = relay.idasEVoltas() - antes;
        const Medida atrasada = medirCenario(c, lenta);
        saida << QString("PostgreSQL, %1: loopback %2, ida e volta de %3 ms: %4 (%5x), %6 idas e "
                         "voltas do cliente")
                     .arg(c.nome, loopback.texto())
                     .arg(idaEVoltaMs)
                     .arg(atrasada.texto())
                     .arg(atrasada.mediana() / loopback.mediana(), 0, 'f', 2)
                     .arg(idas)
              << Qt::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double idaEVoltaMs = idaEVoltaPedida(app.arguments(), 10);
    const QString servidor = servidorDoBench(saida);
    if (servidor.isEmpty())
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        QTemporaryDir pasta;
        comBancoTemporario(servidor, "korva_bench_inicio", [&](const QString& endereco) {
            medirTodos(endereco, idaEVoltaMs, pasta.path());
        });
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
