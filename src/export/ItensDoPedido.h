#pragma once

#include <QSet>
#include <QtGlobal>
#include <map>
#include <memory>
#include <utility>

namespace db {
class Dataset;
class Dialect;
class Query;
} // namespace db

namespace exportacao {

// The item query of an order writer, its rows loaded into the writer's dataset for each order.
// With the remittance's own statement, the items of all marked orders (key list 1) are read in
// one statement on the first order; any other statement is prepared on the first order and run
// again for every order.
class ItensDoPedido {
  public:
    explicit ItensDoPedido(db::Dataset& itens);
    ~ItensDoPedido();
    ItensDoPedido(const ItensDoPedido&) = delete;
    ItensDoPedido& operator=(const ItensDoPedido&) = delete;

    // The items of the company's order, in the dataset (closed first, its parameters set).
    void abrir(int empresa, qint64 pedido);
    // Closes the dataset and lets the statement go.
    void fechar();

    db::Dataset& dataset() const { return itens_; }

  private:
    void carregarMarcados(int empresa, const db::Dialect& d);
    void copiar(std::pair<int, int> faixa);

    db::Dataset& itens_;
    std::unique_ptr<db::Query> consulta_;
    std::unique_ptr<db::Dataset> todos_;
    std::map<qint64, std::pair<int, int>> porPedido_; // first row, rows
    QSet<qint64> marcados_;
};

} // namespace exportacao
