#pragma once

#include <QtGlobal>
#include <memory>

namespace db {
class Dataset;
class Query;
} // namespace db

namespace exportacao {

// The item query of an order writer: its statement is prepared on the first order of the run and
// run again for every order with the new values, its rows loaded into the writer's dataset, so
// that a run of n orders prepares it once.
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
    db::Dataset& itens_;
    std::unique_ptr<db::Query> consulta_;
};

} // namespace exportacao
