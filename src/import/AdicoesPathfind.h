#pragma once

#include "import/RegrasRetorno.h"

#include <QVariant>

namespace importacao {

// What a Pathfind run adds to the common frame: the route's toll as a travel expense of the
// manifest, the route drawing, and the planner's coordinates of each assigned order.
class AdicoesPathfind {
  public:
    AdicoesPathfind(RegrasRetorno& regras, const QVariant& idTipoDespesaPedagio);

    qint64 idTipoDespesaPedagio() const { return idTipoDespesa_; }

    // Posts the toll of one route; every problem it meets is a route-level inconsistency.
    void lancarDespesaPedagio(const QString& placa, qint64 romaneio, qint64 veiculo,
                              double kmInicial, double kmFinal, int entregas, double pedagio,
                              const QDate& dataViagem, const QDate& dataFinalViagem);
    void gravarPolyline(qint64 romaneio, const QString& desenho);
    void atualizarCoordenadas(const PedidoRetorno& pedido, qint64 localEntrega);

  private:
    void registrar(qint64 romaneio, const QString& descricao, const QString& placa);
    QVariant categoriaViagem(qint64 romaneio, const QString& placa);
    qint64 lancamentoDoRomaneio(qint64 romaneio);
    void gravarLancamento(qint64 romaneio, qint64 veiculo, double kmInicial, double kmFinal,
                          int entregas, const QDate& dataViagem, const QDate& dataFinalViagem,
                          const QString& placa);
    QVariant fornecedorDaEmpresa(qint64 romaneio, const QString& placa);
    void gravarItemPedagio(qint64 romaneio, qint64 controle, double pedagio, const QString& placa);

    RegrasRetorno& regras_;
    qint64 idTipoDespesa_;
    int atualizarCoordenadas_ = -1; // read on first use
};

} // namespace importacao
