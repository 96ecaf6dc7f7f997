#include "export/RegistrosIntegracao.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Pipeline.h"
#include "db/Query.h"
#include "shell/FilaClausulaIn.h"
#include "shell/QueryHelpers.h"

namespace exportacao {

namespace {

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

// Runs the steps 0..n-1 (each adds its statement to the pipeline) in one transaction, so that a
// long list pays neither a commit nor, on PostgreSQL, a round trip per statement. When step k
// fails, what the pipeline wrote is undone, steps 0..k-1 are written again and the failure goes
// on up: what was written before it stays, as with statement commits. Inside a caller's
// transaction the run is a savepoint and the caller commits.
template <class Passo> void emLote(int n, Passo passo) {
    db::Connection& conexao = db::Connection::dataBase();
    db::Pipeline fila(conexao);
    const bool externa = conexao.inTransaction();
    if (externa)
        db::executeDirect("SAVEPOINT KORVA_PASSO", conexao);
    try {
        for (int i = 0; i < n; ++i)
            passo(fila, i);
        fila.run();
    } catch (const db::PipelineError& falha) {
        if (externa)
            db::executeDirect("ROLLBACK TO SAVEPOINT KORVA_PASSO", conexao);
        try {
            for (int i = 0; i < falha.index(); ++i)
                passo(fila, i);
            fila.run();
        } catch (...) {
        }
        if (externa)
            db::executeDirect("RELEASE SAVEPOINT KORVA_PASSO", conexao);
        throw;
    } catch (...) {
        if (externa) {
            db::executeDirect("ROLLBACK TO SAVEPOINT KORVA_PASSO", conexao);
            db::executeDirect("RELEASE SAVEPOINT KORVA_PASSO", conexao);
        }
        throw;
    }
    if (externa)
        db::executeDirect("RELEASE SAVEPOINT KORVA_PASSO", conexao);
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
    // Whole numbers beyond the int range stay exact as doubles.
    emLote(int(marcados.size()), [&](db::Pipeline& fila, int i) {
        shell::enfileirarClausulaIn(fila, 1, double(marcados[i]));
    });
    lista.setRecNo(lista.recordCount() - 1);
    return int(marcados.size());
}

int atualizarPedidoIntegracao(const ListaEntradas& pedidos, const QString& arquivo,
                              const std::function<void()>& atualizarLista) {
    const auto entradas = doTipo<TEntradaPedido>(pedidos);
    const QString sequencia = "KORVA_VEN.SQ_PEDIDO_INTEGRACAO";
    try {
        const QString sql = gravarPorChave(
            "KORVA_VEN.PEDIDO_INTEGRACAO", "ID_PEDIDO_INTEGRACAO", sequencia, "SEQUENCIAL_PEDIDO",
            {"SITUACAO_PEDIDO", "SITUACAO_INTEGRACAO", "NOME_ARQUIVO"});
        nomeandoSequencia(sequencia, [&] {
            emLote(int(entradas.size()), [&](db::Pipeline& fila, int i) {
                fila.add(sql, valoresPedido(*entradas[size_t(i)], arquivo));
            });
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
    const QString sql =
        gravarPorChave("KORVA_VEN.CLIENTE_INTEGRACAO", "ID_CLIENTE_INTEGRACAO", sequencia,
                       "CODIGO_CLIENTE", {"SITUACAO_INTEGRACAO", "NOME_ARQUIVO"});
    nomeandoSequencia(sequencia, [&] {
        emLote(int(entradas.size()), [&](db::Pipeline& fila, int i) {
            fila.add(sql, valoresCliente(*entradas[size_t(i)], arquivo));
        });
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

namespace exportacao {

// The codes are numbers (as the record's key is bound): written into the statement as digits,
// a thousand a statement, the statements opened together (one round trip to a server).
std::map<QString, QVariant> situacoesClientesIntegrados(const QStringList& codigosClientes) {
    std::map<QString, QVariant> situacoes;
    std::map<qint64, QStringList> porNumero;
    for (const QString& codigo : codigosClientes)
        if (situacoes.try_emplace(codigo).second)
            porNumero[comoNumero(codigo)] << codigo;
    constexpr int kPorComando = 1000;
    std::vector<std::unique_ptr<db::Dataset>> consultas;
    for (auto it = porNumero.begin(); it != porNumero.end();) {
        QStringList numeros;
        for (; it != porNumero.end() && numeros.size() < kPorComando; ++it)
            numeros << QString::number(it->first);
        consultas.push_back(std::make_unique<db::Dataset>());
        consultas.back()->setSql("SELECT CODIGO_CLIENTE, SITUACAO_INTEGRACAO FROM "
                                 "KORVA_VEN.CLIENTE_INTEGRACAO WHERE CODIGO_CLIENTE IN (" +
                                 numeros.join(", ") + ")");
    }
    std::vector<db::Dataset*> juntas;
    for (const auto& consulta : consultas)
        juntas.push_back(consulta.get());
    db::Dataset::openTogether(juntas);
    for (const auto& consulta : consultas)
        for (int linha = 0; linha < consulta->recordCount(); ++linha) {
            const QVariant situacao = consulta->value(linha, 1);
            for (const QString& codigo : porNumero[consulta->value(linha, 0).toLongLong()])
                situacoes[codigo] = situacao.isNull() ? QVariant(QString()) : situacao;
        }
    return situacoes;
}

} // namespace exportacao
