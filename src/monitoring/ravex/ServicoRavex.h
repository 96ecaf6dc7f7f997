#pragma once

#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/Servico.h"
#include "monitoring/ravex/ConsultasRavex.h"
#include "monitoring/ravex/ConsultasRotasRavex.h"
#include "monitoring/ravex/EscritasColeta.h"
#include "monitoring/ravex/Ravex.h"
#include "shell/QueryHelpers.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Dataset;
class Pipeline;
} // namespace db

namespace monitoring {

// Ravex: the billed trip of a romaneio with its deliveries and invoices; and, from the console,
// orders and vehicles sent as master data, routes planned in Ravex collected as romaneios and
// cancelled. The account signs in for a bearer token with a password grant.
class ServicoRavex : public Servico {
  public:
    using Servico::Servico;

    const char* campoIdApi() const override { return "id_api_ravex"; }
    void abrir() override;
    bool validar(int estado) override;
    std::optional<PedidoToken> pedidoToken(const ParametrosIntegracao& p) const override;

    void Envia(int idApi) override;
    void Resolve(int idApi) override;
    void Cancela(int idApi) override;
    bool temAcoesDoRoteirizador() const override { return true; }
    void EnviaCarga(int idApi) override;
    void EnviaPedido(int idApi) override;
    void ProcessaRetorno(int idApi) override;
    void CancelaRota(int idApi) override;

    // Master data and orders.
    bool enviarGrupoReferencia(int idApi, const QString& recurso);
    bool enviarPontoReferencia(int idApi, const QString& recurso);
    bool enviarProdutos(int idApi, const QString& recurso);
    bool enviarPedido(int idApi, const QString& recurso);
    bool enviarItensPedido(int idApi, const QString& recurso);
    bool enviarTipoVeiculo(int idApi, const QString& recurso);
    bool localizarTransportadora(int idApi, const QString& recurso);
    bool enviarVeiculoRavex(int idApi, const QString& recurso);
    // The billed trip of the romaneio.
    bool localizarViagemFaturadaIdentificador(int idApi, const QString& recurso);
    bool enviarViagemFaturada(int idApi, const QString& recurso);
    bool localizarEntrega(int idApi, const QString& recurso);
    bool enviarEntrega(int idApi, const QString& recurso);
    bool enviarNotasFiscais(int idApi, const QString& recurso);
    bool enviarItensNotasFiscais(int idApi, const QString& recurso);
    bool cancelarViagemFaturada(int idApi, const QString& recurso);
    // Planned routes and their cancellation.
    bool obterRotas(int idApi, const QString& recurso);
    bool obterItensRota(int idApi, const QString& recurso, const QString& APlaca,
                        double idRetornoRoterizador, db::Pipeline& escritas);
    bool cancelarRota(int idApi, const QString& recurso);
    bool cancelarPedido(int idApi, const QString& recurso);

  private:
    // One exchange with the operation's success test and failure style.
    TrocaRavex trocarRavex(int idApi, const QString& recurso, const EnvioRavex& envio);
    bool falhaRavex(const EnvioRavex& envio, const TrocaRavex& troca, bool recusa,
                    const QString& texto);
    bool localizadoSemId(const QString& linha);
    void registrarFalhaRavex(const EnvioRavex& envio, const TrocaRavex& troca,
                             const QString& linha);
    bool concluirRavex(const EnvioRavex& envio, const TrocaRavex& troca,
                       const std::function<void()>& gravar);
    QString enderecoRavex(const QList<QPair<QString, QString>>& marcadores,
                          const QString& sufixo) const;
    void openQuerys(const QString& vProcesso);
    void enviarPedidoRavex(int idApi);
    void enviarCargaRavex(int idApi);
    void enviarViagemRavex(int idApi);
    bool enviarEntregasRavex(int idApi);
    void enviarNotasRavex(int idApi);
    bool enviarItensDaNota(int idApi, bool aposEnvio);
    bool lerJanelaDeRotas(int idApi, const QPair<QDateTime, QDateTime>& janela, QString& endereco,
                          RespostaServico& resposta);
    bool coletarJanelas(int idApi, const QString& recurso);
    void gravarColeta();
    void gravarAntesDaFalha();
    void prepararJanela(const Json& rotas);
    using Leitura = std::pair<db::Dataset*, shell::Sequencia*>;
    static void abrirJuntas(const std::vector<Leitura>& leituras);
    std::map<qint64, PedidoDaRota>& pedidosDaColeta(const QList<qint64>& numeros);
    bool processarRota(int idApi, const Json& rota, const QString& resposta);
    bool rejeitarPedido(qint64 pedido, const PedidoDaRota& situacao);
    bool rejeitarValor(const char* motivo, const QString& valor);
    void registrarRejeicao(int idApi, const QString& recurso, const QString& identificador,
                           const QString& placa);

    // Records of the loops.
    qint64 vCodigoCliente = 0;
    qint64 vSequencialTipoCliente = 0;
    qint64 vSequencialProduto = 0;
    qint64 vSequencialItemPedido = 0;
    qint64 vSequencialNota = 0;
    qint64 vSequencialItemNota = 0;
    QString vIdRota;
    bool vExisteTransportadora = false;

    // The order rejected by the route collection, recorded after its route was rolled back.
    struct RejeicaoRota {
        qint64 pedido = 0;
        QString descricao;
        QString resposta;
        QString chave;
    };
    RejeicaoRota rejeicao_;
    RomaneioRavex romaneioRota_; // the romaneio of the route being collected
    // What one collection reads once: the collection's address and resource, the freight mode,
    // the vehicles by plate, the romaneios that carry its routes, the orders as the checks see
    // them, the numbers drawn for its routes; and the rows it holds until they are written.
    struct Coleta {
        QString endereco;
        qint64 idRecurso = 0;
        std::optional<QString> fretePadrao;
        QHash<QString, QVariant> veiculos;
        QHash<QString, qint64> coletadas;
        std::map<qint64, PedidoDaRota> pedidos;
        std::unique_ptr<shell::Sequencia> romaneios;
        std::unique_ptr<shell::Sequencia> retornos;
        EscritasColeta escritas;
    };
    Coleta coleta_;
    DadosRavex ravex_;     // Q_Pedido, Q_ItemPedido, Q_ViagemFaturada ...
    QString idLocalizado_; // the id of the trip or delivery the last look-up found
};

} // namespace monitoring
