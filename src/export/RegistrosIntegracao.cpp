#include "export/RegistrosIntegracao.h"

#include "db/Connection.h"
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

// The statements of a loop share one transaction, so that a long list does not pay a commit per
// statement; each step is a savepoint, and on a failure the steps done before it are committed
// and the failure goes on up: what was written before it stays, as with statement commits. Inside
// a caller's transaction the caller commits.
class Lote {
  public:
    Lote() : conexao_(db::Connection::dataBase()), proprio_(!conexao_.inTransaction()) {
        if (proprio_)
            conexao_.startTransaction();
    }
    ~Lote() {
        if (proprio_ && conexao_.inTransaction())
            conexao_.rollback();
    }
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

    template <class Passo> void passo(Passo executar) {
        db::executeDirect("SAVEPOINT KORVA_PASSO", conexao_);
        try {
            executar();
        } catch (...) {
            db::executeDirect("ROLLBACK TO SAVEPOINT KORVA_PASSO", conexao_);
            concluir();
            throw;
        }
        db::executeDirect("RELEASE SAVEPOINT KORVA_PASSO", conexao_);
    }
    void concluir() {
        if (proprio_ && conexao_.inTransaction())
            conexao_.commit();
    }

  private:
    db::Connection& conexao_;
    bool proprio_;
};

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

void gravarCliente(const TClienteRastreador& cliente, const QString& arquivo) {
    const double id = shell::ProximoSequencial("KORVA_VEN.SQ_CLIENTE_INTEGRACAO");
    gravar("UPDATE KORVA_VEN.CLIENTE_INTEGRACAO SET SITUACAO_INTEGRACAO = "
           ":SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO "
           "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
           "INSERT INTO KORVA_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, "
           "SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID_CLIENTE_INTEGRACAO, "
           ":CODIGO_CLIENTE, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO)",
           {{"ID_CLIENTE_INTEGRACAO", qint64(id)},
            {"NOME_ARQUIVO", arquivo},
            {"CODIGO_CLIENTE", comoNumero(cliente.FCNPJ)},
            {"SITUACAO_INTEGRACAO", cliente.FSituacaoIntegracao}});
}

} // namespace

int carregarPedidosSelecionados(db::Dataset& lista) {
    shell::LimpaClausulaIn(1);
    if (!lista.isOpen() || lista.isEmpty())
        return 0;
    int marcados = 0;
    Lote lote;
    for (lista.first(); !lista.eof(); lista.next()) {
        if (lista.field("SELECIONADO").toInt() != 1)
            continue;
        // Whole numbers beyond the int range stay exact as doubles.
        shell::InsereClausulaIn(1, double(lista.field("SEQUENCIAL_PEDIDO").toLongLong()));
        ++marcados;
    }
    lote.concluir();
    lista.setRecNo(lista.recordCount() - 1);
    return marcados;
}

int atualizarPedidoIntegracao(const ListaEntradas& pedidos, const QString& arquivo,
                              const std::function<void()>& atualizarLista) {
    int gravados = 0;
    try {
        Lote lote;
        for (int i = 0; i < pedidos.count(); ++i) {
            if (const auto* pedido = pedidos.como<TEntradaPedido>(i)) {
                lote.passo([&] { gravarPedido(*pedido, arquivo); });
                ++gravados;
            }
        }
        lote.concluir();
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
    Lote lote;
    for (int i = 0; i < clientes.count(); ++i) {
        const auto* cliente = clientes.como<TClienteRastreador>(i);
        if (!cliente)
            continue;
        lote.passo([&] { gravarCliente(*cliente, arquivo); });
        ++gravados;
    }
    lote.concluir();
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
