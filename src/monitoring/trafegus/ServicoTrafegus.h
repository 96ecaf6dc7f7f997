#pragma once

#include "db/Dataset.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/Servico.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace monitoring {

// Trafegus: the vehicle, the driver, an assistant and the carrier looked up by plate or document
// and created when absent; the trip inserted (state 1), effected (state 2) or cancelled (state
// 3). The account signs in with HTTP Basic.
class ServicoTrafegus : public Servico {
  public:
    using Servico::Servico;

    const char* campoIdApi() const override { return "id_api_carga_trafegus"; }
    void abrir() override;
    bool exigeLinhasDoRomaneio() const override { return true; }
    bool validar(int estado) override;
    QList<int> estadosAlvo(const QString& rotulo, int antes) const override;

    void Envia(int idApi) override;
    void Resolve(int idApi) override;
    void Cancela(int idApi) override;

    // The service operations.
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

  private:
    // A look-up (the code found, empty when not found), a creation (true when the answer
    // carried the new code) and a change of the trip's status.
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
    // What a failed look-up records: the request, the identifier and the line before the error.
    struct FalhaBusca {
        QString envio;
        QString identificador;
        QString linha;
    };
    QString buscarTrafegus(int idApi, const QString& recurso, const BuscaTrafegus& busca);
    bool enviarTrafegus(int idApi, const QString& recurso, const CriacaoTrafegus& criacao);
    bool mudarViagemTrafegus(int idApi, const QString& recurso, const MudancaTrafegus& mudanca);
    RespostaServico trocarTrafegus(const QString& endereco, const QByteArray& metodo,
                                   const QByteArray& corpo);
    void gravarAchadoTrafegus(const QString& codigo, const LinhaLog& achado,
                              const FalhaBusca& falha, const std::function<void(qint64)>& gravar);
    void enviarViagemTrafegus(int idApi);
    void abrirDadosTrafegus();
    // The assistant sent to Trafegus: the first one with a document, else the second; -1 none.
    int ajudanteComDocumento() const;

    db::Dataset ajudantes_; // Q_BuscaAjudanteRomaneio
    db::Dataset viagem_;    // Q_InserirViagemTrafegus
};

} // namespace monitoring
