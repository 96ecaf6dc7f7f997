#pragma once

#include "export/EscritorRemessa.h"
#include "export/ItensDoPedido.h"

#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Dataset;
}

// The Pathfind remittance: four fixed-width files (clients, products, orders with their items,
// vehicles) written within the writer frame from the queries of ConsultasRemessa.h.
namespace exportacao {

// The lines of the files, from a record of their query (values read as text).
QString linhaRemessaCliente(const db::Dataset& consulta, int registro); // 237 characters
// The same line with every "." of the coordinates written as "," (the Roadnet client file).
QString linhaRemessaClienteRoadnet(const db::Dataset& consulta, int registro);
QString linhaRemessaProduto(const db::Dataset& consulta, int registro); // 153
QString parteRemessaPedido(const db::Dataset& consulta, int registro);  // 118, the order part
QString parteRemessaItem(const db::Dataset& consulta, int registro);    // 68 per item
QString linhaRemessaVeiculo(const db::Dataset& consulta, int registro); // 71

// The writers. The period is taken and not used. Each catches and reports its own errors.
ResultadoRemessa gerarRemessaClientesPathFind(const QString& diretorio, int empresa,
                                              db::Dataset& qryRemessaCliente, const QDate& inicio,
                                              const QDate& fim);
// Mode 0 (export run) sets the company on the query; mode 1 (initial load) does not and ends
// with "Arquivo gerado com sucesso!".
ResultadoRemessa gerarRemessaProdutosPathFind(const QString& diretorio, int empresa, int modo,
                                              const QDate& inicio, const QDate& fim,
                                              db::Dataset& qryRemessaProduto);
ResultadoRemessa gerarRemessaPedidosPathFind(const QString& diretorio, int empresa,
                                             db::Dataset& qryRemessaPedido, const QDate& inicio,
                                             const QDate& fim, db::Dataset& qryRemessaItensPedido);
ResultadoRemessa gerarRemessaVeiculosPathFind(const QString& diretorio,
                                              db::Dataset& qryRemessaVeiculo);

// The writer objects, for the frame and for tests that write to buffers.
class EscritorConsulta : public EscritorRemessa {
  public:
    // empresa < 0: the query's CODIGO_EMPRESA is not set.
    EscritorConsulta(db::Dataset& consulta, int empresa) : consulta_(consulta), empresa_(empresa) {}
    void abrirConsultas() override;
    int registros() const override;
    void fecharConsultas() override;

  protected:
    db::Dataset& consulta_;
    int empresa_;
};

// One line per record of the query, then the writer's closing step.
class RemessaPorLinha : public EscritorConsulta {
  public:
    using Linha = QString (*)(const db::Dataset&, int);
    RemessaPorLinha(db::Dataset& consulta, int empresa, QString assunto, QString base, Linha linha,
                    std::function<void()> conclusao)
        : EscritorConsulta(consulta, empresa), assunto_(std::move(assunto)), base_(std::move(base)),
          linha_(linha), conclusao_(std::move(conclusao)) {}

    QString assunto() const override { return assunto_; }
    QStringList bases() const override { return {base_}; }
    void escreverRegistro(int indice, const QList<shell::EscritorWindows1252*>& arquivos) override;
    void concluir() override;

  private:
    QString assunto_;
    QString base_;
    Linha linha_;
    std::function<void()> conclusao_;
};

class RemessaPedidosPathFind : public EscritorConsulta {
  public:
    RemessaPedidosPathFind(db::Dataset& pedidos, db::Dataset& itens, int empresa)
        : EscritorConsulta(pedidos, empresa), itens_(itens) {}
    QString assunto() const override { return "pedidos"; }
    QStringList bases() const override { return {"REMESSA_PEDIDO"}; }
    void escreverRegistro(int indice, const QList<shell::EscritorWindows1252*>& arquivos) override;
    void concluir() override;
    void fecharConsultas() override;

  private:
    ItensDoPedido itens_;
};

} // namespace exportacao
