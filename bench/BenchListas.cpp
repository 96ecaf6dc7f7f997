// The console's order lists on a demo database of 100 000 orders and one client per 20 orders,
// analysed after loading. For each list, in the same run: the rows read through the database's
// own C interface (the baseline: same statement, same rows and columns), the list opened as the
// console opens it, the heap it holds per row and the statements the server ran for it; then
// the pending grid filled from an open list. Each time is the median of 5 runs with the
// fastest and slowest. SQLite always; PostgreSQL when KORVA_TEST_PG names a server (a
// throw-away database is created on it). Ends with the targets and whether they are met.
#include "BancoTemporario.h"
#include "ContadorComandos.h"
#include "LeituraNativa.h"
#include "Medida.h"

#include "console/ListasPedidos.h"
#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

namespace {

QTextStream saida(stdout);

constexpr int kPedidos = 100000;
constexpr int kPedidosPorCliente = 20;
constexpr double kRazaoMaxima = 1.5;
constexpr double kBytesPorLinhaMaximo = 1024;

struct Periodo {
    int empresa = 0;
    QString coluna;
    QDate inicio;
    QDate fim;
};

struct Resultado {
    QString lista;
    QString backend;
    double razao = 0;
    double bytesPorLinha = 0;
};
std::vector<Resultado> resultados;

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

void abrir(db::Dataset& lista, const Periodo& p, console::ListaPedidos tipo) {
    console::abrirListaPedidos(lista, tipo, p.empresa, p.inicio, p.fim);
}

// Heap the open list holds, per row.
double bytesPorLinha(db::Dataset& lista, const Periodo& p, console::ListaPedidos tipo) {
    lista.close();
    const long long antes = memoriaEmUso();
    abrir(lista, p, tipo);
    return double(memoriaEmUso() - antes) / std::max(1, lista.recordCount());
}

// Native read and list opening alternate, so both see the same load of the machine.
void medirLista(const QString& backend, const Periodo& p, console::ListaPedidos tipo,
                const QString& nome) {
    db::Connection& conexao = db::Connection::dataBase();
    const QString sql = console::sqlListaPedidos(tipo, conexao.dialect());
    const QVariantMap valores{
        {"CODIGO_EMPRESA", p.empresa}, {"DATA_INICIAL", p.inicio}, {"DATA_FINAL", p.fim}};
    db::Dataset lista;
    QString comandos;
    {
        ContadorComandos contador(conexao);
        abrir(lista, p, tipo);
        comandos = contador.terminar();
    }
    LeituraNativa nativa;
    Medida tempoNativo, tempoLista;
    for (int i = 0; i < kExecucoes; ++i) {
        tempoNativo.segundos.push_back(
            medir([&] { nativa = lerNativo(conexao, sql, valores); }, {}).segundos.front());
        tempoLista.segundos.push_back(medir([&] { abrir(lista, p, tipo); }).segundos.front());
    }
    const double bytes = bytesPorLinha(lista, p, tipo);
    const double razao = tempoLista.mediana() / tempoNativo.mediana();
    saida << QString("%1: %2 linhas x %3 colunas (nativa: %4 x %5)")
                 .arg(nome)
                 .arg(lista.recordCount())
                 .arg(lista.fieldNames().size())
                 .arg(nativa.linhas)
                 .arg(nativa.colunas)
          << Qt::endl
          << "  leitura nativa " << tempoNativo.texto() << Qt::endl
          << "  lista          " << tempoLista.texto()
          << QString("  = %1x a nativa").arg(razao, 0, 'f', 2) << Qt::endl
          << QString("  memória %1 bytes por linha; %2").arg(bytes, 0, 'f', 0).arg(comandos)
          << Qt::endl;
    resultados.push_back({nome, backend, razao, bytes});
}

// The console's pending grid taking its open list (from an empty one with the same fields):
// arranging its rows, summing its footer and painting, timed by itself (the list is opened
// before, untimed).
void medirGrade(const Periodo& p) {
    db::execute(db::Connection::dataBase().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                                 {{"p_empresa", ":e"}}),
                {{"e", p.empresa}});
    TF_IntegracaoPedidosRoteirizacao console;
    console.show();
    QApplication::processEvents();
    db::Dataset& lista = *console.findChild<db::Dataset*>("Q_Pedidos");
    abrir(lista, p, console::ListaPedidos::Pendentes);
    db::Dataset vazia;
    vazia.openEmpty(lista.fieldNames());
    auto* grade = console.findChild<widgets::DataGrid*>("cxGridPendentes");
    const Medida m = medir(
        [&] {
            grade->setDataset(&lista);
            grade->repaint();
            QApplication::processEvents();
        },
        [&] {
            grade->setDataset(&vazia);
            QApplication::processEvents();
        });
    saida << QString("Grade pendentes: preencher %1 linhas %2")
                 .arg(lista.recordCount())
                 .arg(m.texto())
          << Qt::endl;
}

void medirBackend(const QString& nome, const QString& endereco) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    QElapsedTimer relogio;
    relogio.start();
    devdb::initDatabase(url, true, {kPedidos, kPedidos / kPedidosPorCliente}); // analysed too
    saida << "== " << nome << ": base de demonstração (" << kPedidos << " pedidos, "
          << kPedidos / kPedidosPorCliente << " clientes) criada e analisada em "
          << QString::number(relogio.nsecsElapsed() / 1e9, 'f', 1) << " s" << Qt::endl;
    {
        QSqlDatabase sessao = db::openDatabase(url, "bench-host");
        devdb::installHostPrograms(sessao);
        db::Connection::dataBase().attach(sessao);
        const Periodo p = periodoPrincipal();
        saida << QString("empresa %1, %2 de %3 a %4")
                     .arg(p.empresa)
                     .arg(p.coluna, p.inicio.toString("dd/MM/yyyy"), p.fim.toString("dd/MM/yyyy"))
              << Qt::endl;
        medirLista(nome, p, console::ListaPedidos::Pendentes, "Pendentes");
        medirLista(nome, p, console::ListaPedidos::Inconsistentes, "Inconsistentes");
        medirLista(nome, p, console::ListaPedidos::Enviados, "Enviados");
        medirGrade(p);
        db::Connection::releaseAll();
        sessao.close();
    }
    QSqlDatabase::removeDatabase("bench-host");
}

// The targets, and whether this run met them.
bool metas() {
    saida << QString("== Metas: cada lista em até %1x sua leitura nativa; até %2 bytes por linha")
                 .arg(kRazaoMaxima, 0, 'f', 1)
                 .arg(kBytesPorLinhaMaximo, 0, 'f', 0)
          << Qt::endl;
    bool todas = true;
    for (const Resultado& r : resultados) {
        const bool tempo = r.razao <= kRazaoMaxima;
        const bool memoria = r.bytesPorLinha <= kBytesPorLinhaMaximo;
        todas = todas && tempo && memoria;
        saida << QString("%1 %2: tempo %3x %4, memória %5 B/linha %6")
                     .arg(r.backend, r.lista)
                     .arg(r.razao, 0, 'f', 2)
                     .arg(tempo ? "atingida" : "NÃO atingida")
                     .arg(r.bytesPorLinha, 0, 'f', 0)
                     .arg(memoria ? "atingida" : "NÃO atingida")
              << Qt::endl;
    }
    return todas;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    try {
        QTemporaryDir pasta;
        medirBackend("SQLite", "sqlite:" + pasta.filePath("bench.db"));
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty())
            comBancoTemporario(servidor, "korva_bench", [](const QString& endereco) {
                medirBackend("PostgreSQL", endereco);
            });
        metas();
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
