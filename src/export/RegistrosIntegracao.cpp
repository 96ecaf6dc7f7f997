#include "export/RegistrosIntegracao.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/QueryHelpers.h"

namespace exportacao {

namespace {

// Update by key, else insert: one statement when the record exists.
void gravar(const QString& atualiza, const QString& insere, const QVariantMap& valores) {
    db::Query update(atualiza);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (atualiza.contains(":" + it.key()))
            update.bind(it.key(), it.value());
    update.exec();
    if (update.rowsAffected() > 0)
        return;
    db::execute(insere, valores);
}

qint64 comoNumero(const QString& texto) {
    return texto.trimmed().toLongLong();
}

void gravarPedido(const TEntradaPedido& pedido, const QString& arquivo) {
    const double id = shell::ProximoSequencial("KORVA_VEN.SQ_PEDIDO_INTEGRACAO");
    gravar("UPDATE KORVA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_PEDIDO = :SITUACAO_PEDIDO, "
           "SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO "
           "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
           "INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, "
           "SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID_PEDIDO_INTEGRACAO, "
           ":SEQUENCIAL_PEDIDO, :SITUACAO_PEDIDO, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO)",
           {{"ID_PEDIDO_INTEGRACAO", qint64(id)},
            {"NOME_ARQUIVO", arquivo},
            {"SEQUENCIAL_PEDIDO", comoNumero(pedido.numeroPedido())},
            {"SITUACAO_PEDIDO", pedido.situacaoPedido()},
            {"SITUACAO_INTEGRACAO", pedido.situacaoIntegracao()}});
}

} // namespace

int carregarPedidosSelecionados(db::Dataset& lista) {
    shell::LimpaClausulaIn(1);
    if (!lista.isOpen() || lista.isEmpty())
        return 0;
    int marcados = 0;
    for (lista.first(); !lista.eof(); lista.next()) {
        if (lista.field("SELECIONADO").toInt() != 1)
            continue;
        // Whole numbers beyond the int range stay exact as doubles.
        shell::InsereClausulaIn(1, double(lista.field("SEQUENCIAL_PEDIDO").toLongLong()));
        ++marcados;
    }
    lista.setRecNo(lista.recordCount() - 1);
    return marcados;
}

int atualizarPedidoIntegracao(const ListaEntradas& pedidos, const QString& arquivo,
                              const std::function<void()>& atualizarLista) {
    int gravados = 0;
    try {
        for (int i = 0; i < pedidos.count(); ++i) {
            if (const auto* pedido = pedidos.como<TEntradaPedido>(i)) {
                gravarPedido(*pedido, arquivo);
                ++gravados;
            }
        }
    } catch (...) {
        if (atualizarLista)
            atualizarLista();
        throw;
    }
    if (atualizarLista)
        atualizarLista();
    return gravados;
}

int atualizarClienteIntegracao(const ListaEntradas& clientes, const QString& arquivo) {
    int gravados = 0;
    for (int i = 0; i < clientes.count(); ++i) {
        const auto* cliente = clientes.como<TClienteRastreador>(i);
        if (!cliente)
            continue;
        const double id = shell::ProximoSequencial("KORVA_VEN.SQ_CLIENTE_INTEGRACAO");
        gravar("UPDATE KORVA_VEN.CLIENTE_INTEGRACAO SET SITUACAO_INTEGRACAO = "
               ":SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO "
               "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
               "INSERT INTO KORVA_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, "
               "SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID_CLIENTE_INTEGRACAO, "
               ":CODIGO_CLIENTE, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO)",
               {{"ID_CLIENTE_INTEGRACAO", qint64(id)},
                {"NOME_ARQUIVO", arquivo},
                {"CODIGO_CLIENTE", comoNumero(cliente->FCNPJ)},
                {"SITUACAO_INTEGRACAO", cliente->FSituacaoIntegracao}});
        ++gravados;
    }
    return gravados;
}

QVariant situacaoClienteIntegrado(const QString& codigoCliente) {
    db::Query consulta("SELECT SITUACAO_INTEGRACAO FROM KORVA_VEN.CLIENTE_INTEGRACAO "
                       "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
    consulta.bind("CODIGO_CLIENTE", comoNumero(codigoCliente)).exec();
    if (!consulta.next())
        return {};
    const QVariant situacao = consulta.value(0);
    return situacao.isNull() ? QVariant(QString()) : situacao;
}

} // namespace exportacao
