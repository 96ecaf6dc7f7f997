// The export run over 10 000 marked orders of 3 items each, for each planner layout that writes
// files (Pathfind, Roadnet, generic router, Visilog): the run's time beside a bound measured in
// the same run (the layout's bare read statements, the same key list and records written
// directly with prepared statements in one transaction, and the same bytes written), as medians
// of five, and the statements the run sends for 5 000 and 10 000 orders. SQLite always;
// PostgreSQL when KORVA_TEST_PG names a server.
#include "BancoTemporario.h"
#include "ContadorComandos.h"
#include "Medida.h"
#include "PessoaBench.h"
#include "SessaoLenta.h"
#include "support/Retransmissor.h"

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
#include <map>

namespace {

QTextStream saida(stdout);
const QDate kDia(2024, 3, 10);
double idaEVoltaMs = 1; // --rtt MS

struct Layout {
    int codigo;
    const char* nome;
};
const Layout kLayouts[] = {{3, "Pathfind"}, {5, "Roadnet"}, {1, "genérico"}, {2, "Visilog"}};

// The layouts named on the command line ("bench_exportar Visilog Roadnet"); all when none is.
QStringList layoutsPedidos;

bool pedido(const Layout& layout) {
    return layoutsPedidos.isEmpty() ||
           layoutsPedidos.contains(QString::fromUtf8(layout.nome), Qt::CaseInsensitive);
}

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

// Company 1 (export directory given), 50 clients, 3 products, n orders of 3 items.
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
                "CIDADE, BAIRRO, UF, CEP, SITUACAO, CGC, LATITUDE, LONGITUDE) VALUES (?, ?, "
                "'RUA DA ESTAÇÃO', '10', 'SÃO PAULO', 'CENTRO', 'SP', '13.010-000', 'A', "
                "'11.222.333/0001-81', '-23.5505', '-46.6333')",
                {c, QString("CLIENTE %1 AÇÃO").arg(c)});
    for (int p = 1; p <= 3; ++p)
        inserir(banco,
                "INSERT INTO KORVA_VEN.PRODUTO (CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, "
                "PESO_BRUTO, QUANTIDADE_CAIXA, SITUACAO, CODIGO_UNIDADE_MEDIDA, "
                "TIPO_CLASSIFICACAO) VALUES (?, ?, 2.5, 2.75, 12, 0, 'CX', ?)",
                {p, QString("PRODUTO %1").arg(p), p == 2 ? "CCO" : ""});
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

// Every order pending again and the layout chosen; the directory emptied.
void recomecar(int layout, const QString& diretorio) {
    db::execute("DELETE FROM KORVA_VEN.PEDIDO_INTEGRACAO");
    db::execute("DELETE FROM KORVA_VEN.CLIENTE_INTEGRACAO");
    db::execute("UPDATE KORVA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = :l", {{"l", layout}});
    QDir(diretorio).removeRecursively();
}

// The pending list as the window holds it when the button is pressed, every order marked.
exportacao::EntradaExportacao entrada(db::Dataset& lista, int layout, const QString& diretorio) {
    console::abrirListaPedidos(lista, console::ListaPedidos::Pendentes, 1, kDia, kDia);
    exportacao::EntradaExportacao e;
    e.empresa = 1;
    e.inicio = e.fim = kDia;
    e.layout = layout;
    e.diretorio = diretorio;
    e.pedidos = &lista;
    for (int row = 0; row < lista.recordCount(); ++row) {
        lista.setValue(row, "SELECIONADO", 1);
        e.linhasVisiveis << row;
    }
    return e;
}

// Every value of the statement read as text.
qint64 ler(db::Query& q) {
    qint64 celulas = 0;
    while (q.next())
        for (int c = 0; c < q.columnCount(); ++c)
            celulas += q.value(c).toString().size() > 0;
    return celulas;
}

// The layout's read statements run bare: the remittance's queries with one prepared item
// statement (Pathfind, Roadnet; key 1 still holds the marked orders), or the Visilog client
// look-up prepared once for the distinct clients.
void leituras(int layout) {
    const db::Dialect& d = db::Connection::dataBase().dialect();
    if (layout == 2) {
        db::Query situacao("SELECT SITUACAO_INTEGRACAO FROM KORVA_VEN.CLIENTE_INTEGRACAO "
                           "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
        for (int c = 1; c <= 50; ++c)
            ler(situacao.bind("CODIGO_CLIENTE", c).exec());
        return;
    }
    if (layout == 1)
        return;
    QStringList consultas{exportacao::sqlRemessaCliente(d)};
    if (layout == 3)
        consultas << exportacao::sqlRemessaProduto(d);
    for (const QString& sql : consultas) {
        db::Query q(sql);
        ler(q.bind("CODIGO_EMPRESA", 1.0).exec());
    }
    QList<qint64> numeros;
    {
        db::Query pedidos(exportacao::sqlRemessaPedido(d));
        pedidos.bind("CODIGO_EMPRESA", 1.0).exec();
        while (pedidos.next())
            numeros << pedidos.value("SEQUENCIAL_PEDIDO").toLongLong();
    }
    db::Query itens(exportacao::sqlRemessaItensPedido(d));
    for (const qint64 numero : numeros)
        ler(itens.bind("CODIGO_EMPRESA", 1.0).bind("SEQUENCIAL_PEDIDO", numero).exec());
}

// The run's writes done directly in one transaction with statements prepared once: the key list
// of the marked orders (Pathfind, Roadnet), one record per order, one per client (Visilog).
void escritas(int layout, int pedidos, int clientes) {
    const db::Dialect& d = db::Connection::dataBase().dialect();
    db::Connection& conexao = db::Connection::dataBase();
    conexao.startTransaction();
    if (layout == 3 || layout == 5) {
        db::execute("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1");
        db::Query chave("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)");
        for (int n = 1; n <= pedidos; ++n)
            chave.bind("N", n).exec();
    }
    db::Query registro("INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, "
                       "SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) "
                       "VALUES (" +
                       d.nextValue("KORVA_VEN.SQ_PEDIDO_INTEGRACAO") + ", :N, 'L', 'E', 'A')");
    for (int n = 1; n <= pedidos; ++n)
        registro.bind("N", n).exec();
    db::Query cliente("INSERT INTO KORVA_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, "
                      "CODIGO_CLIENTE, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (" +
                      d.nextValue("KORVA_VEN.SQ_CLIENTE_INTEGRACAO") + ", :C, 'E', 'A')");
    for (int c = 1; layout == 2 && c <= clientes; ++c)
        cliente.bind("C", c).exec();
    conexao.commit();
}

struct Limite {
    double leituras = 0, escritas = 0, bytes = 0;
    double total() const { return leituras + escritas + bytes; }
};

// The bound of the layout's run, measured after it (the records it wrote are put aside first).
Limite limite(int layout, int pedidos, const QStringList& arquivos, const QString& outra) {
    Limite l;
    QElapsedTimer relogio;
    relogio.start();
    leituras(layout);
    l.leituras = segundos(relogio);
    db::execute("DELETE FROM KORVA_VEN.PEDIDO_INTEGRACAO");
    db::execute("DELETE FROM KORVA_VEN.CLIENTE_INTEGRACAO");
    relogio.restart();
    escritas(layout, pedidos, 50);
    l.escritas = segundos(relogio);
    QList<QByteArray> conteudos;
    for (const QString& a : arquivos) {
        QFile f(a);
        f.open(QIODevice::ReadOnly);
        conteudos << f.readAll();
    }
    QDir().mkpath(outra);
    relogio.restart();
    for (int i = 0; i < conteudos.size(); ++i) {
        QFile f(outra + QString("/copia%1").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(conteudos[i]);
    }
    l.bytes = segundos(relogio);
    return l;
}

struct Medicao {
    double execucao = 0;
    Limite limite;
    exportacao::ResultadoExportacao resultado;
    QString comandos;
};

// One run of the layout from a clean start, then its bound.
Medicao medirUmaVez(const Layout& layout, int pedidos, bool contar, const QString& diretorio,
                    const QString& copia) {
    recomecar(layout.codigo, diretorio);
    db::Dataset lista;
    const exportacao::EntradaExportacao e = entrada(lista, layout.codigo, diretorio);
    Medicao m;
    QElapsedTimer relogio;
    relogio.start();
    if (contar) {
        ContadorComandos contador(db::Connection::dataBase());
        m.resultado = exportacao::gerarArquivosPendentes(e);
        m.comandos = contador.terminar();
    } else {
        m.resultado = exportacao::gerarArquivosPendentes(e);
    }
    m.execucao = segundos(relogio);
    m.limite = limite(layout.codigo, pedidos, m.resultado.arquivos, copia);
    return m;
}

// The layout measured kExecucoes times, each run beside the bound measured after it: the medians
// with their spread (runs of a few tenths of a second vary from one to the next on a shared
// machine, the first of a process most). The statements are counted on the first run.
double medirLayout(const QString& backend, const Layout& layout, int pedidos, bool contar,
                   const QString& diretorio, const QString& copia) {
    Medida execucao, limiteTotal, leituras, escritas, bytes;
    Medicao primeira;
    for (int i = 0; i < kExecucoes; ++i) {
        const Medicao m = medirUmaVez(layout, pedidos, contar && i == 0, diretorio, copia);
        execucao.segundos.push_back(m.execucao);
        limiteTotal.segundos.push_back(m.limite.total());
        leituras.segundos.push_back(m.limite.leituras);
        escritas.segundos.push_back(m.limite.escritas);
        bytes.segundos.push_back(m.limite.bytes);
        if (i == 0)
            primeira = m;
    }
    const exportacao::ResultadoExportacao& r = primeira.resultado;
    saida << QString("%1, %2, %3 pedidos: execução %4, limite %5 (leituras %6 + escritas %7 + "
                     "bytes %8) (%9x; %10x só leituras + bytes), %11 registros%12")
                 .arg(backend, layout.nome)
                 .arg(pedidos)
                 .arg(execucao.texto(), limiteTotal.texto())
                 .arg(leituras.mediana(), 0, 'f', 3)
                 .arg(escritas.mediana(), 0, 'f', 3)
                 .arg(bytes.mediana(), 0, 'f', 3)
                 .arg(execucao.mediana() / limiteTotal.mediana(), 0, 'f', 2)
                 .arg(execucao.mediana() / (leituras.mediana() + bytes.mediana()), 0, 'f', 2)
                 .arg(r.registros)
                 .arg(r.concluida ? "" : " (NÃO CONCLUÍDA)")
          << Qt::endl;
    if (contar)
        saida << "  " << primeira.comandos << Qt::endl;
    return execucao.mediana();
}

// One run of each layout through a relay that delays each direction by half the round trip,
// beside the layout's median on loopback: the time, the ratio and the client's round trips.
void medirComAtraso(const QString& endereco, const QString& diretorio,
                    const std::map<int, double>& loopback) {
    comSessaoLenta(endereco, idaEVoltaMs, [&](const Retransmissor& relay) {
        for (const Layout& layout : kLayouts) {
            if (!pedido(layout))
                continue;
            recomecar(layout.codigo, diretorio);
            db::Dataset lista;
            const exportacao::EntradaExportacao e = entrada(lista, layout.codigo, diretorio);
            const long long antes = relay.idasEVoltas();
            QElapsedTimer relogio;
            relogio.start();
            const auto r = exportacao::gerarArquivosPendentes(e);
            const double tempo = segundos(relogio);
            saida << "PostgreSQL, " << layout.nome << ", execução: "
                  << comparacaoComAtraso(idaEVoltaMs, tempo, loopback.at(layout.codigo),
                                         relay.idasEVoltas() - antes)
                  << QString(", %1 registros%2")
                         .arg(r.registros)
                         .arg(r.concluida ? "" : " (NÃO CONCLUÍDA)")
                  << Qt::endl;
        }
    });
}

void medir(const QString& nome, const QString& endereco, int pedidos, bool contar) {
    const db::DatabaseUrl url = db::DatabaseUrl::parse(endereco);
    devdb::initDatabase(url, false);
    QTemporaryDir pasta;
    {
        QSqlDatabase sessao = db::openDatabase(url, "bench-host");
        devdb::installHostPrograms(sessao);
        preparar(sessao, pedidos, pasta.filePath("exp"));
        if (sessao.driverName() == "QPSQL")
            QSqlQuery(sessao).exec("ANALYZE");
        db::Connection::dataBase().attach(sessao);
        std::map<int, double> loopback;
        for (const Layout& layout : kLayouts)
            if (pedido(layout))
                loopback[layout.codigo] = medirLayout(
                    nome, layout, pedidos, contar, pasta.filePath("exp"), pasta.filePath("copia"));
        db::Connection::releaseAll();
        if (sessao.driverName() == "QPSQL")
            medirComAtraso(endereco, pasta.filePath("exp"), loopback);
        sessao.close();
    }
    QSqlDatabase::removeDatabase("bench-host");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    layoutsPedidos = app.arguments().mid(1);
    if (const qsizetype i = layoutsPedidos.indexOf("--rtt");
        i >= 0 && i + 1 < layoutsPedidos.size()) {
        idaEVoltaMs = layoutsPedidos[i + 1].toDouble();
        layoutsPedidos.remove(i, 2);
    }
    const PessoaBench pessoa(true, &saida);
    try {
        QTemporaryDir pasta;
        medir("SQLite", "sqlite:" + pasta.filePath("a.db"), 5000, true);
        medir("SQLite", "sqlite:" + pasta.filePath("b.db"), 10000, true);
        const QString servidor = qEnvironmentVariable("KORVA_TEST_PG");
        if (!servidor.isEmpty())
            comBancoTemporario(servidor, "korva_bench_exp", [](const QString& endereco) {
                medir("PostgreSQL", endereco, 10000, false);
            });
    } catch (const std::exception& e) {
        saida << "erro: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
