#pragma once

#include "monitoring/ClienteRest.h"
#include "monitoring/LogIntegracao.h"
#include "monitoring/ParametrosIntegracao.h"
#include "monitoring/Servico.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace db {
class Dataset;
class Pipeline;
} // namespace db

namespace monitoring {

// Colours of the progress log.
enum class Cor { Preto, Vermelho, Verde, Destaque };
QString nomeCor(Cor cor); // "preto", "vermelho", "verde", "destaque"

struct LinhaLog {
    QString texto;
    Cor cor = Cor::Preto;
};

// The abort signal of a failing service operation: it ends the whole user action, whose
// button records the failed exchange.
class OperacaoAbortada : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Labels of the user actions (`actionButton`).
namespace acao {
inline const QString Envia = "Envia";
inline const QString Resolve = "Resolve";
inline const QString Cancela = "Cancela";
inline const QString EnviaCarga = "Envia Carga";
inline const QString EnviaPedido = "Envia Pedido";
inline const QString ProcessaRetorno = "Processa Retorno";
inline const QString CancelaRota = "Cancela Rota";
} // namespace acao

// The trip-monitoring exchange of one window: the opener's fields, the exchange state shared by
// the operations of a user action, the company's monitoring parameters and the romaneio, the
// REST client with its authenticator, the progress log, and the service of the company's
// monitoring letter, which runs the actions over this context. The window derives from it and
// shows the log; the command line derives from it and prints the log.
class MonitoramentoViagens {
  public:
    MonitoramentoViagens();
    virtual ~MonitoramentoViagens();
    MonitoramentoViagens(const MonitoramentoViagens&) = delete;
    MonitoramentoViagens& operator=(const MonitoramentoViagens&) = delete;

    // Set by the opener.
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    double vSequencialPedido = 0;
    // The route planner's actions: the vehicle of "Envia Carga" (the console's current vehicle
    // row) and the returned route of "Cancela Rota".
    qint64 vCodigoVeiculo = 0;
    double vidRetornoRoteirizador = 0;

    // Exchange state.
    int vIdApi = 0;
    QString actionButton;
    QString accessToken;
    int vStatusCode = 0;
    QString vJsonEnvio;
    QString vIdentificador;
    QString vJsonRetorno;
    bool vErro = false;

    // Datasets (opened by FormShow and the validation).
    db::Dataset* Q_Parametros() const { return parametros_.get(); }
    db::Dataset* Q_Romaneio() const { return romaneio_.get(); }

    // The company's monitoring letter ("P", "T", "X"; empty when not set).
    QString layoutIntegracao() const;
    // The service of that letter; none for a letter without a service.
    Servico* servico();

    // Opens the parameters, chooses the account and opens the romaneio.
    virtual void FormShow();

    // The button handler: runs the user action of the label, asking first for "Cancela";
    // records whatever error ends it. True when the action ran to its end without a failure
    // line.
    bool acionar(const QString& rotulo);

    // The steps of a user action.
    bool ValidaParametrizacao(int idApi);
    bool Autenticacao(int AIdAPI, const QString& ARecurso);
    void OperacaoEnvia(int idApi);
    void OperacaoResolve(int idApi);
    void OperacaoCancela(int idApi);
    void OperacaoEnviaCarga(int idApi);
    void OperacaoEnviaPedido(int idApi);
    void OperacaoRoteirizadorRetorno(int idApi);
    void OperacaoRoteirizadorCancelaRotas(int idApi);

    // For the services' checks: a failure line of the validation (no log row), and the checks of
    // the trip's state shared by the services that keep one, with the texts of a trip already
    // finished (state 3) and of one under way (state 2).
    bool falhaValidacao(const QString& mensagem, const QString& identificador = {});
    bool validarApi(const char* campo);
    bool validarEstados(int estado, const QString& finalizada, const QString& emCurso);
    // The romaneio's state read by the validation of the current action.
    int estadoValidado() const { return estadoValidado_; }

    // The romaneio: reopened, its number as the log rows' key, why it has no rows (its vehicle
    // or its orders; empty when it has rows) and its monitoring state written.
    void abrirRomaneio();
    QString chave() const;
    QString faltaNoRomaneio();
    void gravarEstado(int estado);

    // The resource check of a service operation: false (with its log line) when the account or
    // the resource is not configured; `exigirRecurso` aborts the action instead. The address of
    // the resource loaded last.
    bool recursoConfigurado(int idApi, const QString& recurso);
    void exigirRecurso(int idApi, const QString& recurso);
    const QString& enderecoRecurso() const { return enderecoRecurso_; }
    qint64 idRecurso() const { return idRecurso_; } // its id_integracao_recurso
    // Ends the action with the failure line of the failed exchange, recorded by the button.
    [[noreturn]] void falhar(int statusCode, const QString& envio, const QString& identificador,
                             const QString& linha);
    // Records the failed exchange (vIdentificador, vJsonEnvio, vStatusCode) with `retorno`; the
    // action counts as failed.
    void registrarFalha(const QString& retorno);

    // The romaneios the route collection created in this window (number and route id).
    const QList<QPair<qint64, QString>>& romaneiosColetados() const { return coletados_; }
    void registrarColetado(qint64 romaneio, const QString& idRota) {
        coletados_.append({romaneio, idRota});
    }

    // Records an exchange with the secrets of the account masked.
    void gravarLogIntegracao(const QString& recurso, int tipo, const QString& identificador,
                             const QString& retorno, const QString& envio, const QString& chave,
                             int statusCode, int idApi);
    // The same, the row queued on `fila` for a resource already looked up (`idRecurso`).
    void enfileirarLogIntegracao(db::Pipeline& fila, qint64 idRecurso, const QString& recurso,
                                 RegistroLog registro);
    // Writes a log line, secrets masked and a long one cut.
    void exibirLog(const QString& texto, Cor cor);
    QString linhaExibida(const QString& texto) const;
    const QList<LinhaLog>& linhasLog() const { return log_; }

    ClienteRest& cliente() { return cliente_; }

  protected:
    // Shows one line (the window writes it in its log, the command line prints it).
    virtual void mostrarLinha(const LinhaLog& linha) { Q_UNUSED(linha); }

  private:
    using Acao = void (MonitoramentoViagens::*)(int);
    bool executarAcao(const QString& rotulo, Acao acao);
    void registrarFalhaDaAcao(const QString& texto);
    bool validarRomaneio();
    bool pedirToken(int idApi, const QString& recurso, const PedidoToken& pedido);
    bool acaoDoRoteirizador(int idApi);
    std::optional<ParametrosIntegracao> lerRecurso(int idApi, const QString& recurso);

    std::unique_ptr<Servico> servico_;
    QString letraServico_; // the letter servico_ was made for
    QList<QPair<qint64, QString>> coletados_;
    std::unique_ptr<db::Dataset> parametros_;
    std::unique_ptr<db::Dataset> romaneio_;
    ClienteRest cliente_;
    QList<LinhaLog> log_;
    QStringList segredos_;
    QString recursoAtual_;    // nome_recurso of the resource row loaded last
    QString enderecoRecurso_; // its address
    qint64 idRecurso_ = 0;    // its id
    // The resource rows the current action has loaded, by account and upper-case name (what the
    // check reads of them does not change during an action), and the accounts read whole.
    QHash<QPair<int, QString>, std::optional<ParametrosIntegracao>> recursosLidos_;
    QSet<int> contasLidas_;
    int estadoValidado_ = 0; // the romaneio's state read by the validation
    bool falhou_ = false;    // a failure line was written during the action
    QString linhaDaFalha_;   // the failure line that aborted the action
};

} // namespace monitoring
