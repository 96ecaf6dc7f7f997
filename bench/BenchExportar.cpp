// The export run of a Pathfind company over 10 000 marked orders of 3 items each: the run's
// time beside a bound measured in the same run (the bare queries of the remittance plus
// writing the same bytes), and the statements the run sends for 5 000 and 10 000 orders.
// SQLite always; PostgreSQL when KORVA_TEST_PG names a server.
#include "ContadorComandos.h"

#include "console/ListasPedidos.h"
#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "devdb/DevDb.h"
#include "export/ConsultasRemessa.h"
#include "export/ExportacaoPedidos.h"
#include "shell/Interacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

namespace {

QTextStream saida(stdout);
const QDate kDia(2024, 3, 10);

// Answers Yes and stays silent.
class Sim : public shell::Interacao {
  public:
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString& t) override { saida << "erro: " << t << Qt::endl; }
    bool confirm(const QString&) override { return true; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&) override { return {}; }
    void progress(const QString&, int, int) override {}
    void processEvents() override {}
    int showModal(QObject*) override { return 0; }
};

double segundos(QElapsedTimer& relogio) {
    return relogio.nsecsElapsed() / 1e9;
}

void inserir(QSqlDatabase& banco, const QString& sql, const QVariantList& valores) {
    QSqlQuery q(banco);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error(sql.toStdString());
}

// Company 1 (Pathfind, export directory given), 50 clients, 3 products, n orders of 3 items.
void preparar(QSqlDatabase& banco, int pedidos, const QString& diretorio) {
    const QString dia = banco.driverName() == "QSQLITE" ? "2024-03-10 10:00:00" : "2024-03-10";
    banco.transaction();
    inserir(banco,
            "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'ACME')", {});
    inserir(banco,
            "INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, "
            "CAMINHO_GRAVACAO_ARQUIVO_EXP, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO) "
            "VALUES (1, 3, ?, 'L', 'E')",
            {diretorio});
    inserir(banco, "INSERT INTO KORVA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'SAO PAULO')", {});
    inserir(banco,
            "INSERT INTO KORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
            "DESCRICAO, CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (1, 'VENDA', 0)",
            {});
    inserir(banco,
            "INSERT INTO KORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) "
            "VALUES (1, 'REPRESENTAÇÃO')",
            {});
    for (int c = 1; c <= 50; ++c)
        inserir(banco,
                "INSERT INTO KORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, "
                "CIDADE, BAIRRO, UF, CEP, SITUACAO, CGC) VALUES (?, ?, 'RUA DA ESTAÇÃO', '10', "
                "'SÃO PAULO', 'CENTRO', 'SP', '13.010-000', 'A', '11.222.333/0001-81')",
                {c, QString("CLIENTE %1 AÇÃO").arg(c)});
    for (int p = 1; p <= 3; ++p)
        inserir(banco,
                "INSERT INTO KORVA_VEN.PRODUTO (CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
                "PESO_BRUTO, QUANTIDADE_CAIXA, SITUACAO, CODIGO_UNIDADE_MEDIDA) "
                "VALUES (?, ?, 2.5, 2.75, 12, 0, 'CX')",
                {p, QString("PRODUTO %1").arg(p)});
    int item = 1;
    for (int n = 1; n <= pedidos; ++n) {
        inserir(banco,
                "INSERT INTO KORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
                "CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO, "
                "DATA_ENTREGA, FECHADO, SITUACAO) VALUES (?, ?, 1, ?, 1, 1, ?, ?, 1, 'L')",
                {n, n, 1 + n % 50, dia, dia});
        for (int p = 1; p <= 3; ++p)
            inserir(banco,
                    "INSERT INTO KORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                    "CODIGO_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, EXPEDIDO) "
                    "VALUES (?, ?, ?, 'U', ?, 3.25, 0)",
                    {item++, n, p, p * 2});
    }
    banco.commit();
}

exportacao::ResultadoExportacao exportar(db::Dataset& lista, const QString& diretorio) {
    console::abrirListaPedidos(lista, console::ListaPedidos::Pendentes, 1, kDia, kDia);
    exportacao::EntradaExportacao e;
    e.empresa = 1;
    e.inicio = e.fim = kDia;
    e.layout = 3;
    e.diretorio = diretorio;
    e.pedidos = &lista;
    for (int row = 0; row < lista.recordCount(); ++row) {
        lista.setValue(row, "SELECIONADO", 1);
        e.linhasVisiveis << row;
    }
    return exportacao::gerarArquivosPendentes(e);
}

// Every value of the statement read as text.
qint64 ler(db::Query& q) {
    qint64 celulas = 0;
    while (q.next())
        for (int c = 0; c < q.columnCount(); ++c)
            celulas += q.value(c).toString().size() > 0;
    return celulas;
}

// The bound: the remittance's statements run bare (key 1 still holds the marked orders), then
// the bytes of the written files written again in one go each.
double limite(const QStringList& arquivos, const QString& outra) {
    const db::Dialect& d = db::Connection::dataBase().dialect();
    QElapsedTimer relogio;
    relogio.start();
    for (const QString& sql :
         {exportacao::sqlRemessaCliente(d), exportacao::sqlRemessaProduto(d)}) {
        db::Query q(sql);
        q.bind("CODIGO_EMPRESA", 1.0).exec();
        ler(q);
    }
    db::Query pedidos(exportacao::sqlRemessaPedido(d));
    pedidos.bind("CODIGO_EMPRESA", 1.0).exec();
    db::Query itens(exportacao::sqlRemessaItensPedido(d));
    while (pedidos.next()) {
        itens.bind("CODIGO_EMPRESA", 1.0)
            .bind("SEQUENCIAL_PEDIDO", pedidos.value("SEQUENCIAL_PEDIDO").toLongLong())
            .exec();
        ler(itens);
    }
    const double consultas = segundos(relogio);
    QList<QByteArray> conteudos;
    for (const QString& a : arquivos) {
        QFile f(a);
        f.open(QIODevice::ReadOnly);
        conteudos << f.readAll();
    }
    QDir().mkpath(outra);
    relogio.restart();
    for (int i = 0; i < conteudos.size(); ++i) {
        QFile f(outra + QString("/copia%1.txt").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(conteudos[i]);
    }
    return consultas + segundos(relogio);
}

void medir(const QString& nome, const QString& endereco, int pedidos, bool contar) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    devdb::initDatabase(url, false);
    QTemporaryDir pasta;
    {
        QSqlDatabase sessao = db::openDatabase(url, "bench-host");
        devdb::installHostPrograms(sessao);
        preparar(sessao, pedidos, pasta.filePath("exp"));
        db::Connection::dataBase().attach(sessao);
        db::Dataset lista;
        QElapsedTimer relogio;
        relogio.start();
        QString comandos;
        exportacao::ResultadoExportacao r;
        if (contar) {
            ContadorComandos contador(db::Connection::dataBase());
            r = exportar(lista, pasta.filePath("exp"));
            comandos = contador.terminar();
        } else {
            r = exportar(lista, pasta.filePath("exp"));
        }
        const double execucao = segundos(relogio);
        const double minimo = limite(r.arquivos, pasta.filePath("copia"));
        saida << QString("%1, %2 pedidos: execução %3 s, limite %4 s (%5x), %6 registros")
                     .arg(nome)
                     .arg(pedidos)
                     .arg(execucao, 0, 'f', 2)
                     .arg(minimo, 0, 'f', 2)
                     .arg(execucao / minimo, 0, 'f', 2)
                     .arg(r.registros)
              << Qt::endl;
        if (contar)
            saida << "  " << comandos << Qt::endl;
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
    const QString banco = QString("korva_bench_exp_%1").arg(QCoreApplication::applicationPid());
    const db::DatabaseUrl url = db::DatabaseUrl::parse(servidor);
    administrar(servidor, "CREATE DATABASE " + banco);
    try {
        medir("PostgreSQL",
              QString("postgresql://%1@%2:%3/%4").arg(url.user, url.host).arg(url.port).arg(banco),
              10000, false);
    } catch (...) {
        administrar(servidor, "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)");
        throw;
    }
    administrar(servidor, "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Sim pessoa;
    shell::setInteracao(&pessoa);
    try {
        QTemporaryDir pasta;
        medir("SQLite", "sqlite:" + pasta.filePath("a.db"), 5000, true);
        medir("SQLite", "sqlite:" + pasta.filePath("b.db"), 10000, true);
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty())
            medirPostgres(servidor);
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    shell::setInteracao(nullptr);
    return 0;
}
