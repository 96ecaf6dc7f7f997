#include "PedidosMarcados.h"

#include "Command.h"
#include "db/Dataset.h"
#include "shell/Erro.h"

#include <QSet>
#include <tuple>

namespace cli {

namespace {

void marcar(const Context& c, db::Dataset& lista) {
    const bool todos = c.options.count("todos") > 0;
    // The two sides are equal when both options or neither were given; exactly one is required.
    if (todos == (c.options.count("pedidos") > 0))
        throw shell::Erro("Informe --pedidos N,N,... ou --todos.");
    QSet<qint64> pedidos;
    for (const QString& n : c.option("pedidos").split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        pedidos.insert(n.trimmed().toLongLong(&ok));
        if (!ok)
            throw shell::Erro("Pedido inválido em --pedidos: " + n);
    }
    QSet<qint64> encontrados;
    for (int row = 0; row < lista.recordCount(); ++row) {
        const qint64 numero = lista.value(row, "SEQUENCIAL_PEDIDO").toLongLong();
        if (todos || pedidos.contains(numero)) {
            lista.setValue(row, "SELECIONADO", 1);
            encontrados.insert(numero);
        }
    }
    // With 12,99 asked for and only 12 in the list, this throws on 99 and the caller never
    // receives an input.
    for (const qint64 numero : pedidos)
        if (!encontrados.contains(numero))
            throw shell::Erro(QString("O pedido %1 não está na lista.").arg(numero));
}

// The company's export layout and folder, read together (null and empty without parameters).
void lerParametros(exportacao::EntradaExportacao& e) {
    db::Dataset parametros;
    parametros.setSql("SELECT LAYOUT_EXPORTACAO_DADOS, CAMINHO_GRAVACAO_ARQUIVO_EXP "
                      "FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    parametros.setParam("CODIGO_EMPRESA", e.empresa);
    parametros.open();
    if (parametros.isEmpty())
        return;
    e.layout = parametros.value(0, "LAYOUT_EXPORTACAO_DADOS");
    e.diretorio = parametros.value(0, "CAMINHO_GRAVACAO_ARQUIVO_EXP").toString();
}

} // namespace

exportacao::EntradaExportacao abrirPedidosMarcados(const Context& c, console::ListaPedidos tipo,
                                                   db::Dataset& lista) {
    exportacao::EntradaExportacao e;
    std::tie(e.inicio, e.fim) = c.requiredPeriod();
    e.empresa = c.empresa();
    lerParametros(e);
    console::abrirListaPedidos(lista, tipo, e.empresa, e.inicio, e.fim);
    marcar(c, lista);
    for (int row = 0; row < lista.recordCount(); ++row)
        e.linhasVisiveis << row;
    e.pedidos = &lista;
    return e;
}

} // namespace cli
