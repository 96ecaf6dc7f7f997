// The remittance queries restricted by a key list compare the listed numbers as the key
// column's own type: a key column converted to the list's type could not be looked up in its
// index, and a list the server takes for one row then costs a scan per listed key.
#include "export/ConsultasRemessa.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class ConsultasRemessaPlano : public testsupport::DatabaseTest {
  protected:
    // The server's plan of the statement.
    QString plano(QString sql) {
        QSqlQuery query(hostSession());
        EXPECT_TRUE(query.exec("EXPLAIN " + sql.replace(":CODIGO_EMPRESA", "1")))
            << query.lastError().text().toStdString();
        QStringList linhas;
        while (query.next())
            linhas << query.value(0).toString();
        return linhas.join('\n');
    }
};

TEST_P(ConsultasRemessaPlano, TheListedNumbersAreComparedAsTheKeyColumnsType) {
    if (backend() != testsupport::Backend::Postgres)
        GTEST_SKIP() << "SQLite compares whole numbers alike whatever the column's declared type";
    const db::Dialect& d = connection().dialect();
    const struct {
        const char* nome;
        QString sql;
    } consultas[] = {
        {"clientes", exportacao::sqlRemessaCliente(d)},
        {"produtos", exportacao::sqlRemessaProduto(d)},
        {"pedidos", exportacao::sqlRemessaPedido(d)},
        {"veiculos", exportacao::sqlRemessaVeiculo(d)},
    };
    static const QRegularExpression comoChave(R"(\w = \(*clausula_in_dados\.numero\)::bigint)");
    static const QRegularExpression chaveConvertida(R"(::numeric = \(*clausula_in_dados\.numero)");
    for (const auto& c : consultas) {
        const QString p = plano(c.sql);
        EXPECT_TRUE(p.contains(comoChave)) << c.nome << "\n" << p.toStdString();
        EXPECT_FALSE(p.contains(chaveConvertida)) << c.nome << "\n" << p.toStdString();
    }
}

KORVA_BOTH_BACKENDS(ConsultasRemessaPlano);

} // namespace
