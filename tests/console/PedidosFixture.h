#pragma once

#include "console/ListasPedidos.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

// A small host database for the console: company 1 ("ACME", layout given per test) whose
// orders are routed in situation "L" and filtered by issue date, a client in SP with a
// telephone, a representative, an order category, states SP and MG and three products.
class PedidosFixture : public testsupport::DatabaseTest {
  protected:
    static QDate dia(int d) { return QDate(2024, 3, d); }
    static QDateTime momento(int d, int h = 10, int m = 0, int s = 0) {
        return QDateTime(dia(d), QTime(h, m, s));
    }

    void SetUp() override;

    void empresa(int codigo, const QString& nome, const QVariant& layout,
                 const QVariant& filtro = "E");
    void cliente(qint64 codigo, const QVariantMap& valores = {});
    // An order of company 1 dated (issue, delivery and invoicing) on day 10 at 10:00, closed,
    // in situation "L", with the given columns overriding these.
    void pedido(qint64 sequencial, const QVariantMap& valores = {});
    // An item of the order: product 1, unit, quantity 1, unit value 1, no label.
    void item(qint64 pedido, const QVariantMap& valores = {});
    void integracao(qint64 pedido, const QString& situacao, const QString& arquivo = "REM.TXT");

    // The order numbers a list shows for the company and period.
    QStringList lista(console::ListaPedidos tipo, const QDate& de, const QDate& ate,
                      int empresa = 1);

  private:
    void inserir(const QString& tabela, QVariantMap padrao, const QVariantMap& valores);
    qint64 proximoItem_ = 1;
};
