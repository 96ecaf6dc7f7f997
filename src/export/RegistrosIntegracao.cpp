#include "export/RegistrosIntegracao.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/QueryHelpers.h"

#include <memory>

namespace exportacao {

namespace {

// The record statements of one list: an identifier drawn for every entry, the update by key and,
// when it updated no row, the insert. Each is prepared on its first use and bound again for
// every entry, so that a list of n entries prepares each statement once.
class Gravacao {
  public:
    Gravacao(const QString& sequencia, QString colunaId, QString atualiza, QString insere)
        : sequencia_(sequencia), colunaId_(std::move(colunaId)), atualiza_(std::move(atualiza)),
          insere_(std::move(insere)) {}

    void gravar(QVariantMap valores) {
        valores[colunaId_] = qint64(sequencia_.proximo());
        executar(update_, atualiza_, valores);
        if (update_->rowsAffected() > 0)
            return;
        executar(insert_, insere_, valores);
    }

  private:
    static void executar(std::unique_ptr<db::Query>& query, const QString& sql,
                         const QVariantMap& valores) {
        if (!query)
            query = std::make_unique<db::Query>(sql);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            if (sql.contains(":" + it.key()))
                query->bind(it.key(), it.value());
        query->exec();
    }

    shell::Sequencia sequencia_;
    QString colunaId_, atualiza_, insere_;
    std::unique_ptr<db::Query> update_, insert_;
};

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

Gravacao gravacaoPedidos() {
    return Gravacao(
        "KORVA_VEN.SQ_PEDIDO_INTEGRACAO", "ID_PEDIDO_INTEGRACAO",
        "UPDATE KORVA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_PEDIDO = :SITUACAO_PEDIDO, "
        "SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO "
        "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
        "INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, "
        "SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID_PEDIDO_INTEGRACAO, "
        ":SEQUENCIAL_PEDIDO, :SITUACAO_PEDIDO, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO)");
}

QVariantMap valoresPedido(const TEntradaPedido& pedido, const QString& arquivo) {
    return {{"NOME_ARQUIVO", arquivo},
            {"SEQUENCIAL_PEDIDO", comoNumero(pedido.numeroPedido())},
            {"SITUACAO_PEDIDO", pedido.situacaoPedido()},
            {"SITUACAO_INTEGRACAO", pedido.situacaoIntegracao()}};
}

Gravacao gravacaoClientes() {
    return Gravacao("KORVA_VEN.SQ_CLIENTE_INTEGRACAO", "ID_CLIENTE_INTEGRACAO",
                    "UPDATE KORVA_VEN.CLIENTE_INTEGRACAO SET SITUACAO_INTEGRACAO = "
                    ":SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO "
                    "WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
                    "INSERT INTO KORVA_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, "
                    "CODIGO_CLIENTE, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES "
                    "(:ID_CLIENTE_INTEGRACAO, :CODIGO_CLIENTE, :SITUACAO_INTEGRACAO, "
                    ":NOME_ARQUIVO)");
}

QVariantMap valoresCliente(const TClienteRastreador& cliente, const QString& arquivo) {
    return {{"NOME_ARQUIVO", arquivo},
            {"CODIGO_CLIENTE", comoNumero(cliente.FCNPJ)},
            {"SITUACAO_INTEGRACAO", cliente.FSituacaoIntegracao}};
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
        Gravacao gravacao = gravacaoPedidos();
        for (int i = 0; i < pedidos.count(); ++i) {
            if (const auto* pedido = pedidos.como<TEntradaPedido>(i)) {
                lote.passo([&] { gravacao.gravar(valoresPedido(*pedido, arquivo)); });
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
    Gravacao gravacao = gravacaoClientes();
    for (int i = 0; i < clientes.count(); ++i) {
        const auto* cliente = clientes.como<TClienteRastreador>(i);
        if (!cliente)
            continue;
        lote.passo([&] { gravacao.gravar(valoresCliente(*cliente, arquivo)); });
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
