/*
 * Builds sample planner answers from orders found in the database and writes them as files. A
 * small query helper finds a vehicle plate and the company that uses a given layout number,
 * pedidosAbertos picks up to three open orders of that company, and one formatter per layout turns
 * them into text that gravar stores. The formatters work on the list alone and touch neither
 * database nor disk. A layout used by no company yields no file.
 */
#include "devdb/DemoRetornos.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace devdb {

namespace {

struct Pedido {
    qint64 numero;
    qint64 cliente;
};

// Gives the first column of the first row, or an invalid QVariant when the query fails or finds no
// row. Callers rely on that converting to 0 or to an empty string.
QVariant umValor(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

QList<Pedido> pedidosAbertos(QSqlDatabase& db, int empresa, int quantos) {
    QSqlQuery q(db);
    // Without COALESCE a NULL SITUACAO would make NOT IN yield NULL and drop the order. A failed
    // query leaves next() false, so it reads as no open orders.
    q.exec(QString("SELECT SEQUENCIAL_PEDIDO, CODIGO_CLIENTE FROM KORVA_VEN.PEDIDO "
                   "WHERE CODIGO_EMPRESA = %1 AND SEQUENCIAL_ROMANEIO IS NULL "
                   "AND COALESCE(SITUACAO, ' ') NOT IN ('C', 'R') "
                   "ORDER BY SEQUENCIAL_PEDIDO LIMIT %2")
               .arg(empresa)
               .arg(quantos));
    QList<Pedido> pedidos;
    while (q.next())
        pedidos.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    return pedidos;
}

// A text placed at a column (1-based) in a field of the given width.
void colocar(QString& linha, int coluna, int largura, const QString& texto, bool direita = false) {
    // Longer text is cut to the width, so it cannot push later fields out of their columns.
    // "148.30" right-aligned in 8 places from column 76 fills columns 76 to 83, with two spaces in
    // front.
    const QString campo = direita ? texto.rightJustified(largura, ' ', true)
                                  : texto.leftJustified(largura, ' ', true);
    // The line must reach the end of the field before replace, which overwrites existing
    // characters.
    if (linha.size() < coluna - 1 + largura)
        linha = linha.leftJustified(coluna - 1 + largura, ' ');
    linha.replace(coluna - 1, largura, campo);
}

QString pathfind(const QList<Pedido>& pedidos, const QString& placa, bool monitoramento) {
    QString cabecalho(90, ' ');
    colocar(cabecalho, 1, 7, "HEADER");
    colocar(cabecalho, 8, 8, placa);
    colocar(cabecalho, 25, 2, QString::number(pedidos.size()), true);
    colocar(cabecalho, 76, 8, "148.30", true);
    colocar(cabecalho, 84, 7, "0.00", true);
    QStringList linhas{cabecalho};
    int ordem = 0;
    for (const Pedido& p : pedidos) {
        QString l;
        ++ordem;
        // With base 27 the position moves from column 17 to 44 and the order number from 44 to 71.
        // The coordinates do not use base: they move by 43, from 62 to 105 and from 73 to 116,
        // past the POI field in columns 87 to 101.
        const int base = monitoramento ? 27 : 0; // the monitoring layout moves the fields
        if (monitoramento) {
            colocar(l, 1, 9, "DEMO01");
            colocar(l, 10, 25, "ROUTE-DEMO-0001");
        }
        colocar(l, monitoramento ? 35 : 8, 8, placa);
        colocar(l, 17 + base, 3, QString::number(ordem), true);
        colocar(l, 20 + base, 15, QString::number(p.cliente), true);
        colocar(l, 44 + base, 15, QString::number(p.numero), true);
        if (monitoramento)
            colocar(l, 87, 15, QString("POI-%1").arg(p.numero));
        colocar(l, monitoramento ? 105 : 62, 10, QString("-15.60%1").arg(ordem));
        colocar(l, monitoramento ? 116 : 73, 10, QString("-56.09%1").arg(ordem));
        linhas << l;
    }
    linhas << QString("POLY") + QChar(0x00B4) + "~mtaB|lpwIaB_C";
    return linhas.join("\r\n") + "\r\n";
}

QString roadnet(const QList<Pedido>& pedidos, const QString& placa) {
    QStringList linhas;
    // Positions count down from the list size, so three orders get 3, 2, 1 while the other two
    // formatters count up from 1.
    int ordem = pedidos.size();
    for (const Pedido& p : pedidos)
        linhas << QString("%1;87,5;%2;2024-03-15;%3;1").arg(placa).arg(ordem--).arg(p.numero);
    return linhas.join("\r\n") + "\r\n";
}

QString visilog(const QList<Pedido>& pedidos, const QString& placa) {
    QStringList itens;
    int seq = 0;
    for (const Pedido& p : pedidos)
        itens << QString("{\"PED_DOC\":%1,\"PED_ROTA_SEQ\":%2,\"PED_ROTA\":501}")
                     .arg(p.numero)
                     .arg(++seq);
    return QString("[{\"ROT_PLACA\":\"%1\",\"ROT_CODROTA\":501,\"ROT_LISTPED\":[%2]}]")
        .arg(placa, itens.join(','));
}

void gravar(const QString& caminho, const QString& texto, bool ansi) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + caminho.toStdString());
    // In Latin-1 the character 0x00B4 of the POLY line is one byte; in UTF-8 it would be two.
    f.write(ansi ? texto.toLatin1() : texto.toUtf8());
}

// MIN over no rows is NULL, which converts to 0; the caller's if takes 0 as "no such company" and
// skips the file.
int empresaDoLayout(QSqlDatabase& db, int layout) {
    return umValor(db, QString("SELECT MIN(CODIGO_EMPRESA) FROM KORVA_VEN.PARAMETROS "
                               "WHERE LAYOUT_EXPORTACAO_DADOS = %1")
                           .arg(layout))
        .toInt();
}

} // namespace

void writeDemoAnswerFiles(QSqlDatabase& db, const QString& folder) {
    QDir().mkpath(folder);
    const QString placa =
        umValor(db, "SELECT MIN(NUMERO_PLACA) FROM KORVA_FRO.EQUIPAMENTO WHERE ATIVO_INATIVO = 'A'")
            .toString();
    if (const int empresa = empresaDoLayout(db, 3)) {
        const bool monitoramento =
            umValor(db, QString("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = "
                                "%1 AND UTILIZA_MONITORAMENTO_VIAGEM = 1 AND LAYOUT_INTEGRACAO "
                                "= 'P'")
                            .arg(empresa))
                .toInt() > 0;
        gravar(folder + "/pathfind.txt",
               pathfind(pedidosAbertos(db, empresa, 3), placa, monitoramento), true);
    }
    if (const int empresa = empresaDoLayout(db, 5))
        gravar(folder + "/roadnet.txt", roadnet(pedidosAbertos(db, empresa, 3), placa), true);
    if (const int empresa = empresaDoLayout(db, 2))
        gravar(folder + "/visilog.json", visilog(pedidosAbertos(db, empresa, 3), placa), false);
}

} // namespace devdb
