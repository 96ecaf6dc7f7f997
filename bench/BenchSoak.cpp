// Many people at once on one PostgreSQL database (KORVA_TEST_PG names the server): --pessoas N
// (16) loops, for --segundos S (120), each running one `roteirizacao` after another (a process and
// a connection each) over the demo's companies: order lists, exports (with the client check),
// imports of the demo's answers, the undo of the latest returned route and the monitoring of the
// Pathfind manifest, with korva-peers answering the outside services. Prints the operations done,
// their median and 95th percentile, every unexpected failure, and the invariants at the end.
#include "BancoTemporario.h"

#include "db/Connection.h"
#include "db/DatabaseUrl.h"
#include "db/Query.h"
#include "devdb/DevDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <memory>

namespace {

QTextStream saida(stdout);

struct Operacao {
    QString nome;
    QStringList argumentos; // after --db
    QList<int> aceitos;     // exit statuses of a run that did its job or said why not
};

// Every Pessoa fills the same instance. registrar() adds a time and a status under the same name
// in one go, so each key of latencias is also in codigos, and the at() lookup in
// imprimirResultados() relies on that. There is no lock, because the handlers that write here all
// run on the main thread.
struct Resultados {
    std::map<QString, std::vector<double>> latencias; // ms per operation
    std::map<QString, std::map<int, int>> codigos;    // runs per exit status per operation
    QStringList falhas;
};

const QString kPeriodo[] = {"--de", "01/01/2000", "--ate", "31/12/2100"};

QStringList periodo() {
    return {kPeriodo[0], kPeriodo[1], kPeriodo[2], kPeriodo[3]};
}

// The latest returned route of company 1, undone by the next "desfazer" (none: a number no
// record has).
QString ultimoRetorno(const QString& url) {
    // Opened on the first call and found by its name afterwards. soak() and imprimirInvariantes()
    // use the same connection, so this function has to run before either of them reads from it.
    db::Connection& c = db::Connection::named("soak-leitura");
    if (!c.isConnected())
        c.attach(db::openDatabase(db::DatabaseUrl::parse(url), "soak-leitura-sessao"));
    const QVariant id = db::scalar("SELECT MAX(ID_RETORNO_ROTEIRIZADOR) FROM "
                                   "KORVA_VEN.RETORNO_ROTEIRIZADOR WHERE CODIGO_EMPRESA = 1",
                                   {}, c);
    // MAX over no rows gives a NULL, so an empty table yields "0" and not an empty argument.
    return id.isNull() ? QString("0") : id.toString();
}

// Built afresh for each run, because the undo takes the id of the latest route as it stands at
// that moment. Two people can still read the same id before either undo ends, and status 1 is
// accepted there. A list accepts only 0, an export also 1 and 3. The order of the entries matters,
// since people pick by index.
std::vector<Operacao> operacoes(const QString& retornos, const QString& url) {
    std::vector<Operacao> ops;
    for (const char* empresa : {"1", "3", "5"})
        ops.push_back(
            {QString("lista %1").arg(empresa),
             QStringList{"--empresa", empresa, "pedidos", "--lista", "pendentes"} + periodo(),
             {0}});
    for (const char* empresa : {"1", "2", "3", "5"})
        ops.push_back(
            {QString("exportar %1").arg(empresa),
             QStringList{"--empresa", empresa, "--sim", "exportar", "--todos"} + periodo(),
             {0, 1, 3}});
    ops.push_back({"importar 1",
                   {"--empresa", "1", "importar", "--arquivo", retornos + "/pathfind.txt"},
                   {0, 1}});
    ops.push_back({"importar 5",
                   {"--empresa", "5", "importar", "--arquivo", retornos + "/roadnet.txt"},
                   {0, 1}});
    ops.push_back({"desfazer 1",
                   {"--empresa", "1", "--sim", "roteirizados", "--desfazer", ultimoRetorno(url)},
                   {0, 1}});
    for (const char* acao : {"envia", "resolve", "cancela"})
        ops.push_back({QString("monitoramento %1").arg(acao),
                       {"--empresa", "1", "--sim", "monitoramento", "--romaneio", "1", acao},
                       {0, 1}});
    return ops;
}

// One person: the operations one after the other, starting at its own place in the list.
class Pessoa {
  public:
    Pessoa(int indice, const QString& url, const QString& retornos, Resultados& resultados)
        : indice_(indice), url_(url), retornos_(retornos), resultados_(resultados) {}

    // Starts one operation and returns without waiting; the end of the process records it and
    // calls this again, which makes the loop. The deadline is checked only before a start, so a
    // run under way at that moment still finishes and counts, and the soak can last longer than
    // prazo. The handler keeps relogio by reference, so it must outlive the last process.
    void proxima(qint64 prazo, const QElapsedTimer& relogio) {
        if (relogio.elapsed() >= prazo) {
            terminou_ = true;
            return;
        }
        const std::vector<Operacao> ops = operacoes(retornos_, url_);
        // With thirteen operations, person 3 begins at index 3, "exportar 1", and then takes index
        // 4; person 15 begins at 15 % 13 = 2, "lista 5". Each person walks through the list and
        // wraps round.
        operacao_ = ops[size_t(indice_ + vez_++) % ops.size()];
        processo_ = std::make_unique<QProcess>();
        processo_->setProgram(QCoreApplication::applicationDirPath() + "/../roteirizacao");
        processo_->setArguments(QStringList{"--db", url_} + operacao_.argumentos);
        QObject::connect(processo_.get(), &QProcess::finished, [this, prazo, &relogio] {
            registrar();
            proxima(prazo, relogio);
        });
        // The clock starts before the process does, so a latency includes launching the program.
        inicio_.start();
        processo_->start();
    }
    bool terminou() const { return terminou_; }

  private:
    // Times and statuses are kept for failed runs too, so the percentiles cover them. A run is a
    // failure when it crashed, whatever its code, or when it exited with a code outside aceitos.
    void registrar() {
        resultados_.latencias[operacao_.nome].push_back(double(inicio_.nsecsElapsed()) / 1e6);
        const int codigo = processo_->exitCode();
        ++resultados_.codigos[operacao_.nome][codigo];
        if (processo_->exitStatus() == QProcess::NormalExit && operacao_.aceitos.contains(codigo))
            return;
        const QString erro = QString::fromUtf8(processo_->readAllStandardError()).trimmed();
        // Keeps the last line of the error output, cut to 200 characters; the deadlock count in
        // imprimirInvariantes() searches these texts.
        resultados_.falhas << QString("%1: exit %2: %3")
                                  .arg(operacao_.nome)
                                  .arg(codigo)
                                  .arg(erro.section('\n', -1).left(200));
    }

    int indice_;
    int vez_ = 0;
    QString url_, retornos_;
    Resultados& resultados_;
    Operacao operacao_;
    std::unique_ptr<QProcess> processo_;
    QElapsedTimer inicio_;
    bool terminou_ = false;
};

// Takes the value at index p * n of the sorted copy, rounded down, without interpolation: of 10
// values, 0.5 gives index 5, the sixth smallest, and 0.95 gives index 9, the largest. The min()
// keeps p = 1 in range. valores must not be empty, which holds because a name enters latencias
// together with its first time.
double percentil(std::vector<double> valores, double p) {
    std::sort(valores.begin(), valores.end());
    return valores[std::min(valores.size() - 1, size_t(p * double(valores.size())))];
}

void imprimirResultados(const Resultados& r) {
    saida << "operation\truns\tmedian ms\tp95 ms\texit statuses\n";
    for (const auto& [nome, valores] : r.latencias) {
        QStringList codigos;
        for (const auto& [codigo, vezes] : r.codigos.at(nome))
            codigos << QString("%1:%2").arg(codigo).arg(vezes);
        saida << nome << '\t' << valores.size() << '\t' << qRound(percentil(valores, 0.5)) << '\t'
              << qRound(percentil(valores, 0.95)) << '\t' << codigos.join(' ') << '\n';
    }
    saida << "unexpected failures: " << r.falhas.size() << '\n';
    for (const QString& falha : r.falhas)
        saida << "  " << falha << '\n';
}

int contar(const QString& sql, db::Connection& c) {
    return db::scalar(sql, {}, c).toInt();
}

// The orders a record of the soak (after `ultimoAntes`) names whose file is missing or lacks
// their number.
int registrosSemArquivo(db::Connection& c, qint64 ultimoAntes) {
    // A bare name (the generic router's) is in the company's export directory.
    db::Query q("SELECT PIN.SEQUENCIAL_PEDIDO, PIN.NOME_ARQUIVO, "
                "PAR.CAMINHO_GRAVACAO_ARQUIVO_EXP FROM KORVA_VEN.PEDIDO_INTEGRACAO PIN "
                "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = PIN.SEQUENCIAL_PEDIDO "
                "JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
                "WHERE PIN.NOME_ARQUIVO LIKE '%.txt' AND PIN.ID_PEDIDO_INTEGRACAO > :u",
                c);
    // Records up to ultimoAntes existed before the people started, so their files are not checked.
    q.bind("u", ultimoAntes).exec();
    std::map<QString, QByteArray> arquivos;
    int faltando = 0;
    while (q.next()) {
        const QString gravado = q.value(1).toString();
        const QString nome = QFileInfo(gravado).isRelative()
                                 ? QDir(q.value(2).toString().trimmed()).filePath(gravado)
                                 : gravado;
        // Several orders can name one file, so it is read once and its bytes kept. A file that
        // can't be opened is stored as empty, so each order that names it counts as missing.
        if (!arquivos.count(nome)) {
            QFile f(nome);
            arquivos[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        const bool tem = arquivos[nome].contains(q.value(0).toString().toLatin1());
        if (!tem && faltando < 5)
            saida << "DBG " << q.value(0).toString() << " " << nome << " " << arquivos[nome].size()
                  << "\n";
        faltando += tem ? 0 : 1;
    }
    return faltando;
}

// Called once the last process has ended, so no operation is half done while the counts are read.
// Each figure is a number of breaches: 0 means that the rule held.
void imprimirInvariantes(const Resultados& r, qint64 ultimoAntes) {
    db::Connection& c = db::Connection::named("soak-leitura");
    saida << "orders with two records: "
          << contar("SELECT COUNT(*) FROM (SELECT SEQUENCIAL_PEDIDO FROM "
                    "KORVA_VEN.PEDIDO_INTEGRACAO GROUP BY SEQUENCIAL_PEDIDO HAVING COUNT(*) > 1) "
                    "X",
                    c)
          << '\n';
    saida << "orders on a manifest that is gone: "
          << contar("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO IS NOT "
                    "NULL AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO R WHERE "
                    "R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)",
                    c)
          << '\n';
    saida << "orders in two live records: "
          << contar("SELECT COUNT(*) FROM (SELECT SEQUENCIAL_PEDIDO FROM "
                    "KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO GROUP BY SEQUENCIAL_PEDIDO HAVING "
                    "COUNT(*) > 1) X",
                    c)
          << '\n';
    saida << "orders whose file is missing or lacks them: " << registrosSemArquivo(c, ultimoAntes)
          << '\n';
    saida << "key-list rows left (all connections ended): "
          << contar("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN_DADOS", c) << '\n';
    saida << "deadlocks: " << r.falhas.filter("deadlock", Qt::CaseInsensitive).size() << '\n';
    c.detach();
}

// korva-peers on the demo's addresses, with the demo's planned routes.
std::unique_ptr<QProcess> iniciarSimuladores(const QString& retornos) {
    auto peers = std::make_unique<QProcess>();
    // Starts from the system environment, because setProcessEnvironment() replaces the child's
    // variables as a whole.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KORVA_PEERS_VISILOG_ROTAS", retornos + "/visilog.json");
    env.insert("KORVA_PEERS_RAVEX_ROTAS", retornos + "/ravex.json");
    peers->setProcessEnvironment(env);
    peers->setProgram(QCoreApplication::applicationDirPath() + "/../peers/korva-peers");
    peers->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peers->start();
    peers->waitForStarted();
    return peers;
}

void escreverConfiguracao(const QString& caminho) {
    QFile ini(caminho);
    if (!ini.open(QIODevice::WriteOnly))
        return;
    ini.write("[Banco]\nSenhaPapel=ABCDEFGHIJKLMNOPQRSTUVWXYZ123\n"
              "[Visilog]\nEndereco=http://127.0.0.1:18084/RoteirizacaoWS\n"
              "Namespace=http://visilog.local/roteirizacao\nConta=1\nLocal=1\n"
              "[Trafegus]\nCodigoAplicacao=101\n");
    ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// Reads "--pessoas 8" as 8. An option that is absent or has nothing after it gives padrao, and a
// value that is not a number gives 0; with zero people soak() ends its wait at once and prints a
// table without rows.
int valorDe(const QStringList& args, const QString& opcao, int padrao) {
    const qsizetype i = args.indexOf(opcao);
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : padrao;
}

void soak(const QString& url, int pessoas, int segundos) {
    QTemporaryDir pasta;
    // This variable and ROTEIRIZACAO_CONFIG are set before the first child starts, as the
    // simulators and each roteirizacao run inherit this process's environment.
    qputenv("KORVA_DEMO_DIR", QFile::encodeName(pasta.filePath("demo")));
    const QString config = pasta.filePath("roteirizacao.ini");
    escreverConfiguracao(config);
    qputenv("ROTEIRIZACAO_CONFIG", QFile::encodeName(config));
    devdb::initDatabase(db::DatabaseUrl::parse(url), true);
    const QString retornos = devdb::pastaRetornosDemo(db::DatabaseUrl::parse(url));
    const auto peers = iniciarSimuladores(retornos);
    ultimoRetorno(url); // opens the reading connection
    // Taken after the demo is loaded and before anybody works, so that registrosSemArquivo() looks
    // only at records made during the soak. An empty table gives 0.
    const qint64 ultimoAntes =
        db::scalar("SELECT COALESCE(MAX(ID_PEDIDO_INTEGRACAO), 0) FROM KORVA_VEN.PEDIDO_INTEGRACAO",
                   {}, db::Connection::named("soak-leitura"))
            .toLongLong();
    Resultados resultados;
    std::vector<std::unique_ptr<Pessoa>> gente;
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < pessoas; ++i) {
        // Held by pointer, because the handler of a running process captures this: the address has
        // to stay the same while the vector grows.
        gente.push_back(std::make_unique<Pessoa>(i, url, retornos, resultados));
        gente.back()->proxima(qint64(segundos) * 1000, relogio);
    }
    // The people advance only while events are processed here: a finished signal records the run
    // and starts the next one. The loop ends when each person has met the deadline, which leaves
    // no operation running.
    while (!std::ranges::all_of(gente, [](const auto& p) { return p->terminou(); }))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    saida << pessoas << " people for " << segundos << " s\n";
    imprimirResultados(resultados);
    imprimirInvariantes(resultados, ultimoAntes);
    peers->terminate();
    peers->waitForFinished();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
    // Without a server the program says so and exits with 0, so that case does not count as a
    // failure.
    if (servidor.isEmpty()) {
        saida << "KORVA_TEST_PG names no PostgreSQL server: nothing to measure.\n";
        return 0;
    }
    const QStringList args = app.arguments();
    comBancoTemporario(servidor, "korva_soak", [&](const QString& url) {
        soak(url, valorDe(args, "--pessoas", 16), valorDe(args, "--segundos", 120));
    });
    saida.flush();
    return 0;
}
