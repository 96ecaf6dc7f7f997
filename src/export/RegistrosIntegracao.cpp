#include "export/RegistrosIntegracao.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "shell/QueryHelpers.h"

#include <exception>
#include <memory>

namespace exportacao {

namespace {

// The record of an entry in one statement: inserted with a new identifier, or, when the key has
// a record, that record updated (the identifier drawn is then not used). Prepared on the first
// entry and bound again for every other.
class Gravacao {
  public:
    explicit Gravacao(QString sql) : sql_(std::move(sql)) {}

    void gravar(const QVariantMap& valores) {
        if (!query_)
            query_ = std::make_unique<db::Query>(sql_);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            query_->bind(it.key(), it.value());
        query_->exec();
    }

  private:
    QString sql_;
    std::unique_ptr<db::Query> query_;
};

// Runs the writes; when the database refused them (once their transaction is over), a missing
// sequence is reported as ProximoSequencial reports it.
template <class Escrever> void nomeandoSequencia(const QString& sequencia, Escrever escrever) {
    try {
        escrever();
    } catch (const db::DbError& e) {
        if (!e.connectionLost())
            shell::ProximoSequencial(sequencia);
        throw;
    }
}

// INSERT ... ON CONFLICT (key) DO UPDATE of the given columns.
QString gravarPorChave(const QString& tabela, const QString& id, const QString& sequencia,
                       const QString& chave, const QStringList& colunas) {
    const db::Dialect& d = db::Connection::dataBase().dialect();
    QStringList valores, atualizacoes;
    for (const QString& c : colunas) {
        valores << ":" + c;
        atualizacoes << c + " = excluded." + c;
    }
    return QString("INSERT INTO %1 (%2, %3, %4) VALUES (%5, :%3, %6) ON CONFLICT (%3) DO UPDATE "
                   "SET %7")
        .arg(tabela, id, chave, colunas.join(", "), d.nextValue(sequencia), valores.join(", "),
             atualizacoes.join(", "));
}

// Runs the steps 0..n-1 in one transaction, so that a long list does not pay a commit per
// statement. When step k fails, the transaction is rolled back, steps 0..k-1 are run and
// committed again and the failure goes on up: what was written before it stays, as with
// statement commits. Inside a caller's transaction each step is a savepoint and the caller
// commits.
template <class Passo> void emLote(int n, Passo passo) {
    db::Connection& conexao = db::Connection::dataBase();
    if (conexao.inTransaction()) {
        for (int i = 0; i < n; ++i) {
            db::executeDirect("SAVEPOINT KORVA_PASSO", conexao);
            try {
                passo(i);
            } catch (...) {
                db::executeDirect("ROLLBACK TO SAVEPOINT KORVA_PASSO", conexao);
                throw;
            }
            db::executeDirect("RELEASE SAVEPOINT KORVA_PASSO", conexao);
        }
        return;
    }
    int feitos = 0;
    try {
        conexao.startTransaction();
        for (; feitos < n; ++feitos)
            passo(feitos);
        conexao.commit();
    } catch (...) {
        const std::exception_ptr falha = std::current_exception();
        try {
            if (conexao.inTransaction())
                conexao.rollback();
            conexao.startTransaction();
            for (int i = 0; i < feitos; ++i)
                passo(i);
            conexao.commit();
        } catch (...) {
            try {
                if (conexao.inTransaction())
                    conexao.rollback();
            } catch (...) {
            }
        }
        std::rethrow_exception(falha);
    }
}

qint64 comoNumero(const QString& texto) {
    return texto.trimmed().toLongLong();
}

QVariantMap valoresPedido(const TEntradaPedido& pedido, const QString& arquivo) {
    return {{"NOME_ARQUIVO", arquivo},
            {"SEQUENCIAL_PEDIDO", comoNumero(pedido.numeroPedido())},
            {"SITUACAO_PEDIDO", pedido.situacaoPedido()},
            {"SITUACAO_INTEGRACAO", pedido.situacaoIntegracao()}};
}

QVariantMap valoresCliente(const TClienteRastreador& cliente, const QString& arquivo) {
    return {{"NOME_ARQUIVO", arquivo},
            {"CODIGO_CLIENTE", comoNumero(cliente.FCNPJ)},
            {"SITUACAO_INTEGRACAO", cliente.FSituacaoIntegracao}};
}

// The entries of the list that are of the kind, in list order.
template <class T> std::vector<const T*> doTipo(const ListaEntradas& lista) {
    std::vector<const T*> entradas;
    for (int i = 0; i < lista.count(); ++i)
        if (const auto* e = lista.como<T>(i))
            entradas.push_back(e);
    return entradas;
}

} // namespace

int carregarPedidosSelecionados(db::Dataset& lista) {
    shell::LimpaClausulaIn(1);
    if (!lista.isOpen() || lista.isEmpty())
        return 0;
    QList<qint64> marcados;
    for (lista.first(); !lista.eof(); lista.next())
        if (lista.field("SELECIONADO").toInt() == 1)
            marcados << lista.field("SEQUENCIAL_PEDIDO").toLongLong();
    shell::ClausulaIn chave(1);
    // Whole numbers beyond the int range stay exact as doubles.
    emLote(int(marcados.size()), [&](int i) { chave.inserir(double(marcados[i])); });
    lista.setRecNo(lista.recordCount() - 1);
    return int(marcados.size());
}

int atualizarPedidoIntegracao(const ListaEntradas& pedidos, const QString& arquivo,
                              const std::function<void()>& atualizarLista) {
    const auto entradas = doTipo<TEntradaPedido>(pedidos);
    const QString sequencia = "KORVA_VEN.SQ_PEDIDO_INTEGRACAO";
    try {
        Gravacao gravacao(gravarPorChave(
            "KORVA_VEN.PEDIDO_INTEGRACAO", "ID_PEDIDO_INTEGRACAO", sequencia, "SEQUENCIAL_PEDIDO",
            {"SITUACAO_PEDIDO", "SITUACAO_INTEGRACAO", "NOME_ARQUIVO"}));
        nomeandoSequencia(sequencia, [&] {
            emLote(int(entradas.size()),
                   [&](int i) { gravacao.gravar(valoresPedido(*entradas[size_t(i)], arquivo)); });
        });
    } catch (...) {
        if (atualizarLista)
            atualizarLista();
        throw;
    }
    if (atualizarLista)
        atualizarLista();
    return int(entradas.size());
}

int atualizarClienteIntegracao(const ListaEntradas& clientes, const QString& arquivo) {
    const auto entradas = doTipo<TClienteRastreador>(clientes);
    const QString sequencia = "KORVA_VEN.SQ_CLIENTE_INTEGRACAO";
    Gravacao gravacao(gravarPorChave("KORVA_VEN.CLIENTE_INTEGRACAO", "ID_CLIENTE_INTEGRACAO",
                                     sequencia, "CODIGO_CLIENTE",
                                     {"SITUACAO_INTEGRACAO", "NOME_ARQUIVO"}));
    nomeandoSequencia(sequencia, [&] {
        emLote(int(entradas.size()),
               [&](int i) { gravacao.gravar(valoresCliente(*entradas[size_t(i)], arquivo)); });
    });
    return int(entradas.size());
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
