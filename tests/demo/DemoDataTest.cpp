#include "support/TestDatabase.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "devdb/DemoDataDocuments.h"
#include "devdb/DevDb.h"
#include "devdb/SchemaModel.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <map>

namespace {

using testsupport::DatabaseTest;

class DemoDataTest : public DatabaseTest {
  protected:
    void insertDemo(int pedidos) { devdb::insertDemoData(hostSession(), {pedidos}); }
    QString soNumero(const QString& expr) {
        return connection().dialect().program("KORVA.SO_NUMERO") + "(" + expr + ")";
    }
};

// The demo's four answers to try go into one folder: beside a SQLite database, below the demo
// folder for PostgreSQL.
TEST_P(DemoDataTest, TheAnswersToTryGoIntoOneFolder) {
    QTemporaryDir pasta;
    const QByteArray antes = qgetenv("KORVA_DEMO_DIR");
    qputenv("KORVA_DEMO_DIR", QFile::encodeName(pasta.filePath("demo")));
    const bool sqlite = backend() == testsupport::Backend::Sqlite;
    const db::DatabaseUrl base =
        db::DatabaseUrl::parse(sqlite ? "sqlite://" + pasta.filePath("base/korva.db") : url());
    QDir().mkpath(pasta.filePath("base"));
    devdb::initDatabase(base, true, {60});
    qputenv("KORVA_DEMO_DIR", antes);
    const QString esperada = pasta.filePath(sqlite ? "base/retornos" : "demo/retornos");
    QStringList arquivos = QDir(esperada).entryList(QDir::Files);
    arquivos.sort();
    EXPECT_EQ(arquivos, (QStringList{"pathfind.txt", "ravex.json", "roadnet.txt", "visilog.json"}));
    if (sqlite) {
        EXPECT_FALSE(QFileInfo::exists(pasta.filePath("demo/retornos")));
    }
}

// Every table family gets rows, with the variety the console, the exports, the checks and the
// monitoring services need.
TEST_P(DemoDataTest, FillsEveryTableFamily) {
    insertDemo(120);
    struct Expect {
        const char* table;
        QString where;
        int atLeast;
    };
    const std::vector<Expect> expectations = {
        {"KORVA_MAT.ESTADO", "UF = 'EX'", 1},
        {"KORVA_VEN.PARAMETROS", "LAYOUT_EXPORTACAO_DADOS = 1", 1},
        {"KORVA_VEN.PARAMETROS", "LAYOUT_EXPORTACAO_DADOS = 2", 1},
        {"KORVA_VEN.PARAMETROS",
         "LAYOUT_EXPORTACAO_DADOS = 3 AND CODIGO_EMPRESA = 1 AND "
         "ROTEIRIZAR_PEDIDOS_FILTRO = 'E' AND LAYOUT_INTEGRACAO = 'P'",
         1},
        {"KORVA_VEN.PARAMETROS", "LAYOUT_EXPORTACAO_DADOS = 4 AND LAYOUT_INTEGRACAO = 'X'", 1},
        {"KORVA_VEN.PARAMETROS", "LAYOUT_EXPORTACAO_DADOS = 5", 1},
        {"KORVA_VEN.PARAMETROS", "LAYOUT_INTEGRACAO = 'T' AND ID_API_CARGA_TRAFEGUS = 2", 1},
        {"KORVA_VEN.PARAMETROS", "ROTEIRIZAR_PEDIDOS_FILTRO = 'F'", 1},
        {"KORVA_VEN.PARAMETROS", "ROTEIRIZAR_PEDIDOS_FILTRO = 'T'", 1},
        {"KORVA_NFE.PARAMETROS", "EDOC_HOST = '127.0.0.1' AND EDOC_PORTA = 18080", 5},
        {"KORVA_FIN.CLIENTE", "TIPO_PESSOA = 'J' AND CGC LIKE '%/%-%'", 1},
        {"KORVA_FIN.CLIENTE", "TIPO_PESSOA = 'J' AND CGC NOT LIKE '%/%'", 1},
        {"KORVA_FIN.CLIENTE", "TIPO_PESSOA = 'J' AND SUBSTR(CGC, LENGTH(CGC), 1) = '0'", 1},
        {"KORVA_FIN.CLIENTE", "TIPO_PESSOA = 'J' AND SUBSTR(CGC, LENGTH(CGC), 1) = '9'", 1},
        {"KORVA_FIN.CLIENTE", "TIPO_PESSOA = 'F'", 1},
        {"KORVA_FIN.CLIENTE", "UF = 'EX'", 1},
        {"KORVA_FIN.CLIENTE", "LATITUDE IS NOT NULL AND LONGITUDE IS NOT NULL", 1},
        {"KORVA_FIN.CLIENTE", "LATITUDE IS NULL", 1},
        {"KORVA_FIN.CLIENTE C",
         "EXISTS (SELECT 1 FROM KORVA_FIN.CIDADE D WHERE D.CODIGO_CIDADE "
         "= C.CODIGO_CIDADE AND D.CODIGO_MUNICIPIO_IBGE IS NOT NULL)",
         1},
        {"KORVA_FIN.LOCAL_ENTREGA", "UF IS NOT NULL AND CODIGO_CIDADE IS NOT NULL", 1},
        {"KORVA_VEN.TELEFONE_ENTIDADE", "DDD IS NOT NULL", 1},
        {"KORVA_FIN.REPRESENTANTE", "", 1},
        {"KORVA_FIN.REGIAO_VENDA", "", 1},
        {"KORVA_FIN.TIPO_CLIENTE", "", 1},
        {"KORVA_VEN.CATEGORIA_PEDIDO", "CONSULTA_SIT_CLIENTE_SEFAZ = 1", 1},
        {"KORVA_VEN.CATEGORIA_PEDIDO", "COALESCE(CONSULTA_SIT_CLIENTE_SEFAZ, 0) = 0", 1},
        {"KORVA_VEN.PRODUTO", "CODIGO_UNIDADE_MEDIDA = 'KG'", 1},
        {"KORVA_VEN.PRODUTO", "CODIGO_UNIDADE_MEDIDA <> 'KG'", 1},
        {"KORVA_VEN.PRODUTO", "TIPO_CLASSIFICACAO = 'CCO'", 1},
        {"KORVA_VEN.PRODUTO P",
         "EXISTS (SELECT 1 FROM KORVA_MAT.MATERIAL M, KORVA_MAT.GRUPO G WHERE M.CODIGO_MATERIAL = "
         "P.CODIGO_MATERIAL AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
         "M.CODIGO_GRUPO AND G.ATIVO = 1)",
         10},
        {"KORVA_MAT.FAMILIA", "", 2},
        {"KORVA_FRO.EQUIPAMENTO", "NUMERO_PLACA LIKE '___-____'", 1},
        {"KORVA_FRO.EQUIPAMENTO", "NUMERO_PLACA LIKE '___ ____'", 1},
        {"KORVA_FRO.EQUIPAMENTO", "ATIVO_INATIVO = 'I'", 1},
        {"KORVA_MAT.INTEGRACAO_API", "URL = 'http://127.0.0.1:18085'", 1},
        {"KORVA_MAT.INTEGRACAO_API", "URL = 'http://127.0.0.1:18082'", 1},
        {"KORVA_MAT.INTEGRACAO_API", "URL = 'http://127.0.0.1:18083'", 1},
        {"KORVA_MAT.INTEGRACAO_RECURSO", "NOME_RECURSO = 'Authenticate'", 3},
        {"KORVA_VEN.ITEM_PEDIDO", "EXPEDIDO = 1", 1},
        {"KORVA_VEN.ITEM_PEDIDO", "TIPO_UNIDADE_MEDIDA = 'U'", 1},
        {"KORVA_VEN.ITEM_PEDIDO", "TIPO_UNIDADE_MEDIDA <> 'U'", 1},
    };
    for (const Expect& e : expectations)
        EXPECT_GE(count(e.table, e.where), e.atLeast)
            << e.table << " WHERE " << e.where.toStdString();
    EXPECT_EQ(count("KORVA_MAT.ESTADO"), 28);
    EXPECT_EQ(count("KORVA_FIN.CLIENTE",
                    "TIPO_PESSOA = 'J' AND UF <> 'EX' AND LENGTH(" + soNumero("CGC") + ") <> 14"),
              0);
}

// The main company's orders fill each list of the console: pending (also of clients the
// e-document manager refuses), blocked, sent, and the situations the lists leave out.
TEST_P(DemoDataTest, MainCompanyHasOrdersInEverySituation) {
    insertDemo(400);
    const QString empresa1 = "P.CODIGO_EMPRESA = 1 AND ";
    const QString semRegistro = " AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO_INTEGRACAO I "
                                "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)";
    const QString enviado = "EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO_INTEGRACAO I WHERE "
                            "I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND "
                            "I.SITUACAO_INTEGRACAO = 'E' AND I.NOME_ARQUIVO IS NOT NULL)";
    const QString listavel = " AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO T WHERE "
                             "T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND T.ROTULO IS NULL)";
    const QString roteirizavel = "P.FECHADO = 1 AND P.SITUACAO = 'L'" + semRegistro + listavel;
    const QString recusado = " AND EXISTS (SELECT 1 FROM KORVA_FIN.CLIENTE C, "
                             "KORVA_VEN.CATEGORIA_PEDIDO G WHERE C.CODIGO_CLIENTE = "
                             "P.CODIGO_CLIENTE AND C.TIPO_PESSOA = 'J' AND "
                             "SUBSTR(C.CGC, LENGTH(C.CGC), 1) = '0' AND "
                             "G.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND "
                             "G.CONSULTA_SIT_CLIENTE_SEFAZ = 1)";
    const std::vector<std::pair<const char*, QString>> lists = {
        {"pendente", roteirizavel + " AND COALESCE(P.SITUACAO_SINTEGRA, 'N') <> 'B'"},
        {"pendente recusado pela SEFAZ",
         roteirizavel + " AND COALESCE(P.SITUACAO_SINTEGRA, 'N') <> 'B'" + recusado},
        {"inconsistente", roteirizavel + " AND P.SITUACAO_SINTEGRA = 'B'"},
        {"enviado", enviado + " AND P.SITUACAO = 'L'"},
        {"enviado e cancelado", enviado + " AND P.SITUACAO = 'C'"},
        {"cancelado", "P.SITUACAO = 'C'" + semRegistro},
        {"reprovado", "P.SITUACAO = 'R'"},
        {"aberto", "P.FECHADO = 0"},
        {"outra situação", "P.SITUACAO NOT IN ('L', 'C', 'R')"},
        {"todos os itens rotulados",
         "NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO T WHERE T.SEQUENCIAL_PEDIDO = "
         "P.SEQUENCIAL_PEDIDO AND T.ROTULO IS NULL)"},
    };
    for (const auto& [name, where] : lists)
        EXPECT_GT(count("KORVA_VEN.PEDIDO P", empresa1 + where), 0) << name;
}

// Issue dates lie in the last 60 days, whatever the backend stores dates as.
TEST_P(DemoDataTest, OrderDatesSpanTheLastSixtyDays) {
    insertDemo(300);
    const QDate today = QDate::currentDate();
    const QVariantMap bounds{{"inicio", today.addDays(-59)}, {"fim", today.addDays(1)}};
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO WHERE DATA_EMISSAO < :inicio "
                         "OR DATA_EMISSAO >= :fim",
                         bounds)
                  .toInt(),
              0);
    const QVariantMap firstWeek{{"inicio", today.addDays(-59)}, {"fim", today.addDays(-52)}};
    EXPECT_GT(db::scalar("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1 AND "
                         "DATA_EMISSAO >= :inicio AND DATA_EMISSAO < :fim",
                         firstWeek)
                  .toInt(),
              0);
    const QVariantMap today_{{"inicio", today}, {"fim", today.addDays(1)}};
    EXPECT_GT(db::scalar("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO WHERE DATA_EMISSAO >= :inicio "
                         "AND DATA_EMISSAO < :fim",
                         today_)
                  .toInt(),
              0);
}

// Empties every host table (the SQLite sequences stay, they are not demo data).
void emptyHostTables(db::Connection& connection) {
    connection.startTransaction();
    for (const devdb::Table& table : devdb::hostSchema().tables)
        if (table.backends == devdb::Backends::Both)
            db::execute("DELETE FROM " + table.qualifiedName(), {}, connection);
    connection.commit();
}

TEST_P(DemoDataTest, PedidosScalesTheMainCompanyOnly) {
    for (const int pedidos : {0, 1, 700}) {
        SCOPED_TRACE(pedidos);
        emptyHostTables(connection());
        insertDemo(pedidos);
        EXPECT_EQ(count("KORVA_VEN.PEDIDO", "CODIGO_EMPRESA = 1"), pedidos);
        for (int empresa = 2; empresa <= 5; ++empresa)
            EXPECT_EQ(count("KORVA_VEN.PEDIDO", QString("CODIGO_EMPRESA = %1").arg(empresa)), 36);
        EXPECT_EQ(count("KORVA_VEN.PEDIDO P", "NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO T "
                                              "WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"),
                  0);
    }
}

// A second run on a database that already holds the demo fails and leaves it as it was.
TEST_P(DemoDataTest, FailedRunLeavesTheDatabaseAsItWas) {
    insertDemo(50);
    const QStringList tables{"KORVA_FIN.CLIENTE", "KORVA_VEN.PEDIDO", "KORVA_VEN.ITEM_PEDIDO",
                             "KORVA_VEN.PEDIDO_INTEGRACAO", "KORVA_MAT.INTEGRACAO_RECURSO"};
    std::map<QString, int> before;
    for (const QString& table : tables)
        before[table] = count(table);
    EXPECT_THROW(insertDemo(50), db::DbError);
    for (const QString& table : tables)
        EXPECT_EQ(count(table), before[table]) << table.toStdString();
}

// ---- Determinism: the same options give the same rows, here and on a fresh SQLite database.

// A value as text that reads the same from both backends: numbers with four decimals (the
// drivers deliver integers, decimals and big integers as different types), dates in ISO form.
QString normalized(const QVariant& value) {
    if (value.isNull())
        return "<null>";
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    bool number = false;
    const double d = value.toString().toDouble(&number);
    return number ? QString::number(d, 'f', 4) : value.toString();
}

// The rows of a few tables as text, one line per row.
std::map<QString, QStringList> tableRows(db::Connection& connection) {
    const QStringList queries{
        "SELECT * FROM KORVA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO",
        "SELECT * FROM KORVA_VEN.ITEM_PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO",
        "SELECT * FROM KORVA_VEN.PEDIDO_INTEGRACAO ORDER BY SEQUENCIAL_PEDIDO",
        "SELECT * FROM KORVA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE",
        "SELECT * FROM KORVA_FIN.LOCAL_ENTREGA ORDER BY SEQUENCIAL_LOCAL_ENTREGA",
        "SELECT * FROM KORVA_VEN.TELEFONE_ENTIDADE ORDER BY ID_TELEFONE_ENTIDADE",
        "SELECT * FROM KORVA_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA",
        "SELECT * FROM KORVA_MAT.INTEGRACAO_RECURSO ORDER BY ID_INTEGRACAO_RECURSO",
    };
    std::map<QString, QStringList> tables;
    for (const QString& sql : queries) {
        db::Query query(sql, connection);
        query.exec();
        QStringList& rows = tables[sql];
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.columnCount(); ++i)
                fields << normalized(query.value(i));
            rows << fields.join('|');
        }
    }
    return tables;
}

// The same options give the same rows: on this backend and on a fresh SQLite database.
TEST_P(DemoDataTest, SameOptionsGiveTheSameRows) {
    insertDemo(260);
    QTemporaryDir dir;
    const QString url = "sqlite:" + dir.filePath("second.db");
    devdb::initDatabase(db::DatabaseUrl::parse(url), true, {260});
    std::map<QString, QStringList> second;
    {
        QSqlDatabase database = db::openDatabase(db::DatabaseUrl::parse(url), "demo-second");
        db::Connection other("demo-second");
        other.attach(database);
        second = tableRows(other);
        other.detach();
        database.close();
    }
    QSqlDatabase::removeDatabase("demo-second");
    for (const auto& [sql, rows] : tableRows(connection())) {
        const QStringList& expected = second[sql];
        EXPECT_EQ(rows.size(), expected.size()) << sql.toStdString();
        for (qsizetype i = 0; i < std::min(rows.size(), expected.size()); ++i)
            if (rows[i] != expected[i]) {
                ADD_FAILURE() << sql.toStdString() << "\n  " << rows[i].toStdString() << "\n  "
                              << expected[i].toStdString();
                break;
            }
    }
}

// A demo database is ready for the planner: the statistics of what was loaded are there.
TEST_P(DemoDataTest, ADemoDatabaseIsAnalysed) {
    devdb::initDatabase(db::DatabaseUrl::parse(url()), true, {40});
    QSqlDatabase database = db::openDatabase(db::DatabaseUrl::parse(url()), "demo-analysed");
    {
        QSqlQuery query(database);
        ASSERT_TRUE(
            query.exec(backend() == testsupport::Backend::Sqlite
                           ? "SELECT COUNT(DISTINCT UPPER(tbl)) FROM KORVA_VEN.sqlite_stat1 "
                             "WHERE UPPER(tbl) IN ('PEDIDO', 'ITEM_PEDIDO')"
                           : "SELECT COUNT(*) FROM pg_class WHERE reltuples > 0 AND "
                             "oid IN ('korva_ven.pedido'::regclass, "
                             "'korva_ven.item_pedido'::regclass)"))
            << query.lastError().text().toStdString();
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 2);
    }
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("demo-analysed");
}

KORVA_BOTH_BACKENDS(DemoDataTest);

TEST(DemoDocuments, CheckDigitsAndFormats) {
    EXPECT_EQ(devdb::demo::cnpj(112223330001LL), "11222333000181");
    EXPECT_EQ(devdb::demo::cpf(529982247), "52998224725");
    EXPECT_EQ(devdb::demo::formatCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(devdb::demo::formatCpf("52998224725"), "529.982.247-25");
}

} // namespace
