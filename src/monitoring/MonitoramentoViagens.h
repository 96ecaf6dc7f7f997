#pragma once

#include "monitoring/ClienteRest.h"
#include "monitoring/ConsultasRavex.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace db {
class Dataset;
}

namespace monitoring {

struct DadosRavex;
struct EnvioRavex;
struct TrocaRavex;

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
// REST client with its authenticator, and the progress log. The window derives from it and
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
    // Ravex: the vehicle of "Envia Carga" (the console's current vehicle row) and the returned
    // route of "Cancela Rota".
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

    // Records of the Ravex loops.
    qint64 vCodigoCliente = 0;
    qint64 vSequencialTipoCliente = 0;
    qint64 vSequencialProduto = 0;
    qint64 vSequencialItemPedido = 0;
    qint64 vSequencialNota = 0;
    qint64 vSequencialItemNota = 0;
    QString vIdRota;
    bool vExisteTransportadora = false;

    // Datasets (opened by FormShow and the validation).
    db::Dataset* Q_Parametros() const { return parametros_.get(); }
    db::Dataset* Q_Romaneio() const { return romaneio_.get(); }
    db::Dataset* Q_BuscaAjudanteRomaneio() const { return ajudantes_.get(); }
    db::Dataset* Q_InserirViagemTrafegus() const { return viagemTrafegus_.get(); }

    // The company's monitoring letter ("P", "T", "X"; empty when not set).
    QString layoutIntegracao() const;

    // Opens the parameters, chooses the account and opens the romaneio.
    virtual void FormShow();

    // The button handler: runs the user action of the label, asking first for "Cancela";
    // records whatever error ends it. True when the action ran to its end without a failure
    // line.
    bool acionar(const QString& rotulo);

    // The steps of a user action.
    bool ValidaParametrizacao(const QString& letra, int idApi);
    bool Autenticacao(int AIdAPI, const QString& ARecurso);
    void OperacaoEnvia(const QString& letra, int idApi);
    void OperacaoResolve(const QString& letra, int idApi);
    void OperacaoCancela(const QString& letra, int idApi);
    void OperacaoEnviaCarga(const QString& letra, int idApi);
    void OperacaoEnviaPedido(const QString& letra, int idApi);
    void OperacaoRoteirizadorRetorno(const QString& letra, int idApi);
    void OperacaoRoteirizadorCancelaRotas(const QString& letra, int idApi);

    // Pathfind service operations.
    bool ConfirmarCarregamento(int idApi, const QString& recurso);
    bool LiberarViagem(int idApi, const QString& recurso);
    bool ConsultarLiberacaoViagem(int idApi, const QString& recurso);
    bool ReverterLiberacaoViagem(int idApi, const QString& recurso);

    // Trafegus service operations.
    bool BuscarVeiculoTrafegus(int idApi, const QString& recurso);
    bool EnviarVeiculoTrafegus(int idApi, const QString& recurso);
    bool BuscarMotorista(int idApi, const QString& recurso);
    bool EnviarMotorista(int idApi, const QString& recurso);
    bool BuscarAjudante(int idApi, const QString& recurso);
    bool EnviarAjudante(int idApi, const QString& recurso);
    bool BuscarTransportador(int idApi, const QString& recurso);
    bool EnviarTransportador(int idApi, const QString& recurso);
    bool InserirViagem(int idApi, const QString& recurso);
    bool AtualizarViagem(int idApi, const QString& recurso);
    bool CancelarViagem(int idApi, const QString& recurso);

    // Ravex service operations: master data and orders.
    bool enviarGrupoReferencia(int idApi, const QString& recurso);
    bool enviarPontoReferencia(int idApi, const QString& recurso);
    bool enviarProdutos(int idApi, const QString& recurso);
    bool enviarPedido(int idApi, const QString& recurso);
    bool enviarItensPedido(int idApi, const QString& recurso);
    bool enviarTipoVeiculo(int idApi, const QString& recurso);
    bool localizarTransportadora(int idApi, const QString& recurso);
    bool enviarVeiculoRavex(int idApi, const QString& recurso);
    // Ravex: the billed trip of the romaneio.
    bool localizarViagemFaturadaIdentificador(int idApi, const QString& recurso);
    bool enviarViagemFaturada(int idApi, const QString& recurso);
    bool localizarEntrega(int idApi, const QString& recurso);
    bool enviarEntrega(int idApi, const QString& recurso);
    bool enviarNotasFiscais(int idApi, const QString& recurso);
    bool enviarItensNotasFiscais(int idApi, const QString& recurso);
    bool cancelarViagemFaturada(int idApi, const QString& recurso);
    // Ravex: planned routes and their cancellation.
    bool obterRotas(int idApi, const QString& recurso);
    bool obterItensRota(int idApi, const QString& recurso, const QString& APlaca,
                        double idRetornoRoterizador);
    bool cancelarRota(int idApi, const QString& recurso);
    bool cancelarPedido(int idApi, const QString& recurso);

    // The romaneios the route collection created in this window (number and Ravex route id).
    const QList<QPair<qint64, QString>>& romaneiosColetados() const { return coletados_; }

    // The Ravex datasets (Q_Pedido, Q_ItemPedido, Q_ViagemFaturada ...).
    DadosRavex& ravex() { return *ravex_; }

    // Records an exchange with the secrets of the account masked.
    void gravarLogIntegracao(const QString& recurso, int tipo, const QString& identificador,
                             const QString& retorno, const QString& envio, const QString& chave,
                             int statusCode, int idApi);
    // Writes a log line, secrets masked and a long one cut.
    void exibirLog(const QString& texto, Cor cor);
    QString linhaExibida(const QString& texto) const;
    const QList<LinhaLog>& linhasLog() const { return log_; }

    ClienteRest& cliente() { return cliente_; }

  protected:
    // Shows one line (the window writes it in its log, the command line prints it).
    virtual void mostrarLinha(const LinhaLog& linha) { Q_UNUSED(linha); }

  private:
    using Acao = void (MonitoramentoViagens::*)(const QString&, int);
    bool executarAcao(const QString& rotulo, Acao acao);
    void registrarFalhaDaAcao(const QString& texto);
    void registrarFalha(const QString& retorno);

    void abrirRomaneio();
    int estadoDoRomaneio() const;
    bool falhaValidacao(const QString& mensagem, const QString& identificador = {});
    bool validarApi(const QVariant& idApi);
    bool validarRomaneio(const QString& letra);
    QString faltaNoRomaneio();
    void validarEstados(const QString& letra, int estado);
    bool validarPedidosPathfind();

    // Resource check of a service operation (abort style) and of the login.
    bool recursoConfigurado(int idApi, const QString& recurso);
    void exigirRecurso(int idApi, const QString& recurso);
    bool pedirToken(int idApi, const QString& recurso);
    [[noreturn]] void falhar(int statusCode, const QString& envio, const QString& identificador,
                             const QString& linha);
    bool acaoRavex(const QString& letra, int idApi);

    // Trafegus frame: a look-up (the code found, empty when not found), a creation (true when
    // the answer carried the new code) and a change of the trip's status.
    struct BuscaTrafegus {
        const char* inicio;
        QString valor; // appended to the address
        QString identificador;
        QString chave;
        const char* falha;
    };
    struct CriacaoTrafegus {
        const char* inicio;
        const char* lista;
        Json objeto;
        const char* membroCodigo;
        QString identificador;
        QString chave;
        QString chaveRecusa;
        const char* falha;
        bool erroEmLista;                    // the answer's error member must be a list
        bool recusaEncerra;                  // a refusal sets vErro
        std::function<void(qint64)> guardar; // stores the new code
        const char* sucesso;
    };
    struct MudancaTrafegus {
        const char* inicio;
        int novoStatus;
        int estado;
        const char* sucesso;
        QString identificador;
        const char* falha;
        bool registraRecusa; // a refusal is recorded
        bool abortar;        // a failed exchange aborts
    };
    QString buscarTrafegus(int idApi, const QString& recurso, const BuscaTrafegus& busca);
    bool enviarTrafegus(int idApi, const QString& recurso, const CriacaoTrafegus& criacao);
    bool mudarViagemTrafegus(int idApi, const QString& recurso, const MudancaTrafegus& mudanca);
    RespostaServico trocarTrafegus(const QString& endereco, const QByteArray& metodo,
                                   const QByteArray& corpo);
    void enviarViagemTrafegus(int idApi);
    void abrirDadosTrafegus();
    // The assistant sent to Trafegus: the first one with a document, else the second; -1 none.
    int ajudanteComDocumento() const;

    // Pathfind helpers.
    QString enderecoDaRota();
    QString chave() const;
    void gravarEstado(int estado);
    QByteArray corpoConfirmacao() const;

    // Ravex frame: one exchange with the operation's success test and failure style.
    TrocaRavex trocarRavex(int idApi, const QString& recurso, const EnvioRavex& envio);
    bool falhaRavex(const EnvioRavex& envio, const TrocaRavex& troca, bool recusa,
                    const QString& texto);
    bool localizadoSemId(const QString& linha);
    void registrarFalhaRavex(const EnvioRavex& envio, const TrocaRavex& troca,
                             const QString& linha);
    bool concluirRavex(const EnvioRavex& envio, const TrocaRavex& troca,
                       const std::function<void()>& gravar);
    void openQuerys(const QString& vProcesso);
    void enviarPedidoRavex(int idApi);
    void enviarCargaRavex(int idApi);
    void enviarViagemRavex(int idApi);
    bool enviarEntregasRavex(int idApi);
    void enviarNotasRavex(int idApi);
    bool enviarItensDaNota(int idApi, bool aposEnvio);
    bool lerJanelaDeRotas(int idApi, const QPair<QDateTime, QDateTime>& janela, QString& endereco,
                          RespostaServico& resposta);
    // What a failed look-up records: the request, the identifier and the line before the error.
    struct FalhaBusca {
        QString envio;
        QString identificador;
        QString linha;
    };
    void gravarAchadoTrafegus(const QString& codigo, const LinhaLog& achado,
                              const FalhaBusca& falha, const std::function<void(qint64)>& gravar);
    bool processarRota(int idApi, const Json& rota, const QString& resposta);
    bool rejeitarPedido(qint64 pedido);
    bool rejeitarValor(const char* motivo, const QString& valor);
    void registrarRejeicao(int idApi, const QString& recurso, const QString& identificador,
                           const QString& placa);
    QString enderecoRavex(const QList<QPair<QString, QString>>& marcadores,
                          const QString& sufixo) const;

    // The order rejected by the route collection, recorded after its route was rolled back.
    struct RejeicaoRota {
        qint64 pedido = 0;
        QString descricao;
        QString resposta;
        QString chave;
    };
    RejeicaoRota rejeicao_;
    RomaneioRavex romaneioRota_; // the romaneio of the route being collected
    QList<QPair<qint64, QString>> coletados_;
    std::unique_ptr<DadosRavex> ravex_;
    std::unique_ptr<db::Dataset> parametros_;
    std::unique_ptr<db::Dataset> romaneio_;
    std::unique_ptr<db::Dataset> ajudantes_;
    std::unique_ptr<db::Dataset> viagemTrafegus_;
    ClienteRest cliente_;
    QList<LinhaLog> log_;
    QStringList segredos_;
    QString recursoAtual_;    // nome_recurso of the resource row loaded last
    QString enderecoRecurso_; // its address
    int estadoValidado_ = 0;  // the romaneio's state read by the validation
    bool falhou_ = false;     // a failure line was written during the action
    QString linhaDaFalha_;    // the failure line that aborted the action
    QString idLocalizado_;    // the id of the Ravex trip or delivery the last look-up found
};

} // namespace monitoring
