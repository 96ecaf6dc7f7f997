#pragma once

#include "export/RemessaPathFind.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Dataset;
}

// The Roadnet remittance: the client file of the Pathfind layout (coordinates with ","), the
// order and item files written side by side, and the product file; the last three are fields
// separated by ";". Written within the writer frame from the queries of ConsultasRemessa.h.
namespace exportacao {

// A weight by the mask ",0.000": three decimals, the regional separators (null reads 0).
QString pesoRoadnet(const QVariant& valor);

// The lines, from a record of their query.
QString linhaPedidoRoadnet(const db::Dataset& pedidos, int registro);
// numeroLinha: the item line counter, running over the whole item file.
QString linhaItemRoadnet(const db::Dataset& itens, int registro, int numeroLinha);
QString linhaProdutoRoadnet(const db::Dataset& produtos, int registro);

// The writers. The period is taken and not used. Each catches and reports its own errors.
ResultadoRemessa gerarRemessaClientesRoadnet(const QString& diretorio, int empresa,
                                             db::Dataset& qryRemessaCliente, const QDate& inicio,
                                             const QDate& fim);
// Gives back the order file ("Pedido"); the item file ("Produto") is written beside it.
ResultadoRemessa gerarRemessaPedidosRoadnet(const QString& diretorio, int empresa,
                                            db::Dataset& qryRemessaPedido, const QDate& inicio,
                                            const QDate& fim, db::Dataset& qryRemessaItensPedido);
// Mode 0 sets the company on the query, mode 1 (initial load) does not.
ResultadoRemessa gerarRemessaProdutosRoadnet(const QString& diretorio, int empresa, int modo,
                                             const QDate& inicio, const QDate& fim,
                                             db::Dataset& qryProduto);

// The order writer, for the frame and for tests that write to buffers.
class RemessaPedidosRoadnet : public EscritorConsulta {
  public:
    RemessaPedidosRoadnet(db::Dataset& pedidos, db::Dataset& itens, int empresa)
        : EscritorConsulta(pedidos, empresa), itens_(itens) {}
    QString assunto() const override { return "pedidos"; }
    QStringList bases() const override { return {"Pedido", "Produto"}; }
    void abrirConsultas() override;
    void escreverRegistro(int indice, const QList<shell::EscritorWindows1252*>& arquivos) override;
    void concluir() override;
    void fecharConsultas() override;

  private:
    ItensDoPedido itens_;
    int linhaItem_ = 1;
};

} // namespace exportacao
