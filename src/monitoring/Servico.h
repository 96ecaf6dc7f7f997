#pragma once

#include "monitoring/ClienteRest.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace monitoring {

class MonitoramentoViagens;
struct ParametrosIntegracao;

// The login's token request of a service that works with a bearer token: the request, the request
// as recorded (secrets masked) and the answer's member holding the token.
struct PedidoToken {
    RequisicaoServico requisicao;
    QString textoRegistrado;
    const char* membro = "token";
};

// One monitoring service over the exchange context of the window (`ctx`): its part of the checks
// before an action, its login, and the user actions it runs once the frame has checked the
// parameters and logged in. The frame reaches a service only through this interface.
class Servico {
  public:
    explicit Servico(MonitoramentoViagens& contexto) : ctx(contexto) {}
    virtual ~Servico() = default;
    Servico(const Servico&) = delete;
    Servico& operator=(const Servico&) = delete;

    // The company's parameter holding the service's API account ("id_api_ravex").
    virtual const char* campoIdApi() const = 0;
    // What the window loads when it opens: the romaneio by default.
    virtual void abrir();
    // Whether an action needs the romaneio's rows (its vehicle and orders) in Q_Romaneio.
    virtual bool exigeLinhasDoRomaneio() const { return false; }
    // The service's checks of the parameters and of the trip's state before an action: false,
    // with every failure line written, when the action must not run.
    virtual bool validar(int estado) = 0;
    // The login's token request; none for a service on HTTP Basic.
    virtual std::optional<PedidoToken> pedidoToken(const ParametrosIntegracao& parametros) const;
    // The states an action aims at from the state it starts in; none for the actions whose
    // outcome their lines alone tell.
    virtual QList<int> estadosAlvo(const QString& rotulo, int antes) const;

    // The trip's actions.
    virtual void Envia(int idApi) = 0;
    virtual void Resolve(int idApi) = 0;
    virtual void Cancela(int idApi) = 0;
    // The route planner's actions of the console (orders, vehicles, returned routes); a service
    // without them leaves them to the frame's refusal.
    virtual bool temAcoesDoRoteirizador() const { return false; }
    virtual void EnviaCarga(int idApi);
    virtual void EnviaPedido(int idApi);
    virtual void ProcessaRetorno(int idApi);
    virtual void CancelaRota(int idApi);

  protected:
    MonitoramentoViagens& ctx;
};

// The service of a monitoring letter ("P", "T", "X"); none for another letter.
std::unique_ptr<Servico> criarServico(const QString& letra, MonitoramentoViagens& contexto);

} // namespace monitoring
