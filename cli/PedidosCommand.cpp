// roteirizacao pedidos: one of the console's order lists as tab-separated text.
#include "Command.h"
#include "console/ListasPedidos.h"
#include "db/Dataset.h"
#include "shell/Erro.h"

#include <QDateTime>

namespace {

// Numbers with "." as decimal point, dates as dd/mm/yyyy, text on one line.
QString celula(const QVariant& valor) {
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor.toDateTime().toString("dd/MM/yyyy");
    case QMetaType::QDate:
        return valor.toDate().toString("dd/MM/yyyy");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valor.toDouble(), 'g', 15);
    default:
        return valor.toString().replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
    }
}

int runPedidos(cli::Context& c) {
    const QString nome = c.required("lista");
    const auto lista = console::listaPorNome(nome);
    if (!lista)
        throw shell::Erro("Lista desconhecida: " + nome +
                          " (use pendentes, inconsistentes ou enviados)");
    const auto [inicio, fim] = c.requiredPeriod();
    db::Dataset pedidos;
    console::abrirListaPedidos(pedidos, *lista, c.empresa(), inicio, fim);
    c.out << pedidos.fieldNames().join('\t') << '\n';
    for (int row = 0; row < pedidos.recordCount(); ++row) {
        QStringList celulas;
        for (const QString& campo : pedidos.fieldNames())
            celulas << celula(pedidos.value(row, campo));
        c.out << celulas.join('\t') << '\n';
    }
    c.out.flush();
    return 0;
}

const bool registered = cli::registerCommand(
    {"pedidos",
     "pedidos --lista pendentes|inconsistentes|enviados --de DD/MM/YYYY --ate DD/MM/YYYY",
     runPedidos});

} // namespace
