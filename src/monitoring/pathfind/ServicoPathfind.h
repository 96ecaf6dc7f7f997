#pragma once

#include "monitoring/Servico.h"

#include <QByteArray>
#include <QString>

namespace monitoring {

// Pathfind: the loading of a romaneio's route confirmed, the trip's release requested, queried
// and reverted. status_monitoramento goes through 1, 2, 3 and back to 0.
class ServicoPathfind : public Servico {
  public:
    using Servico::Servico;

    const char* campoIdApi() const override { return "id_api_carga_pathfind"; }
    bool exigeLinhasDoRomaneio() const override { return true; }
    bool validar(int estado) override;
    std::optional<PedidoToken> pedidoToken(const ParametrosIntegracao& p) const override;
    QList<int> estadosAlvo(const QString& rotulo, int antes) const override;

    void Envia(int idApi) override;
    void Resolve(int idApi) override;
    void Cancela(int idApi) override;

    // The service operations.
    bool ConfirmarCarregamento(int idApi, const QString& recurso);
    bool LiberarViagem(int idApi, const QString& recurso);
    bool ConsultarLiberacaoViagem(int idApi, const QString& recurso);
    bool ReverterLiberacaoViagem(int idApi, const QString& recurso);

  private:
    bool validarPedidosPathfind();
    QString enderecoDaRota();
    QByteArray corpoConfirmacao() const;
};

} // namespace monitoring
