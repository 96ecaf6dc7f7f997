#pragma once

#include "db/Pipeline.h"
#include "import/FormatoRetorno.h"
#include "import/ModeloRetorno.h"
#include "shell/QueryHelpers.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

namespace db {
class Query;
}

namespace importacao {

// One inconsistency of a run (the fields of KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS).
struct Inconsistencia {
    qint64 id = 0;
    qint64 romaneio = 0;
    qint64 pedido = 0;
    QString descricao;
    int empresa = 0;
    QDateTime data;
    QString placa;
};

// Values of a new load manifest that differ by answer format.
struct NovoRomaneio {
    QString tipoTransporte = "PR";
    double km = 0;
    std::optional<double> pedagio; // not written when absent
    qint64 codigoVeiculo = 0;
    bool veiculoZeroComoNulo = true; // Pathfind, Roadnet: no value when 0
    QVariant modalidadeFrete;
    std::optional<QString> placaVeiculo;
    QVariant transportadora;
};

// The order row the checks read: whether it is the company's, its manifest, its state.
struct PedidoLido {
    bool existe = false;
    qint64 romaneio = 0;    // the existing manifest it is tied to (0: none)
    bool cancelado = false; // SITUACAO "C" or "R"
    qint64 localEntrega = 0;
};

// The records and checks every import run shares: returned-route record, inconsistencies,
// order checks, vehicle lookup, manifests and order assignment. Statements run on "Data_Base"
// inside the caller's transaction: reads prepared once per run, writes of the orders queued and
// sent together (descarregar), so that a run does not pay a round trip per order.
class RegrasRetorno {
  public:
    RegrasRetorno(int empresa, NormalizacaoPlaca normalizacao, bool gravaInconsistencias);
    ~RegrasRetorno();

    int empresa() const { return empresa_; }
    int contador = 0; // the run's inconsistency count
    const QList<Inconsistencia>& inconsistencias() const { return inconsistencias_; }

    // FRETE_PADRAO of the company's sales parameters (null when there is no row).
    QVariant fretePadrao();
    // Inserts the returned-route record (SITUACAO "F") and gives its id.
    qint64 inserirRetorno(const QString& nomeArquivo);
    qint64 idRetorno() const { return idRetorno_; }

    // Records an inconsistency: in memory (files) or in the table (Visilog); its id goes into
    // key list 1.
    void registrarInconsistencia(qint64 romaneio, qint64 pedido, const QString& descricao,
                                 const QString& placa);

    // The order checks in their order; true when the order fails one (after recording it).
    bool pedidoReprovado(qint64 romaneio, qint64 pedido, const QString& placa, PedidoLido& lido);
    bool pedidoNaoEhEmpresaCorrente(qint64 romaneio, const PedidoLido& lido, qint64 pedido,
                                    const QString& placa);
    bool pedidoTemRomaneio(qint64 romaneio, const PedidoLido& lido, qint64 pedido,
                           const QString& placa);
    bool pedidoCancelado(qint64 romaneio, const PedidoLido& lido, qint64 pedido,
                         const QString& placa);
    void limpaInconsistenciaPedido(qint64 romaneio, qint64 pedido);

    // The vehicle code of the plate, or 0 after recording "Veículo não cadastrado.".
    qint64 codigoVeiculo(qint64 romaneio, const QString& placa);
    // Reads the vehicles of every route's plate in one statement, for codigoVeiculo.
    void lerVeiculos(const std::vector<RotaRetorno>& rotas);
    // The vehicles read: code by normalised plate, 0 for a plate without an active vehicle.
    const std::map<QString, qint64>& veiculos() const { return veiculos_; }

    // Draws the next manifest number (KORVA_VEN.SQ_ROMANEIO), through one statement of the run;
    // reservarRomaneios draws the numbers of that many routes at once beforehand.
    qint64 proximoRomaneio();
    void reservarRomaneios(int quantidade) { romaneios_.reservar(quantidade); }
    // Inserts the manifest row under a drawn number (queued with the run's writes).
    void criarRomaneio(qint64 romaneio, const NovoRomaneio& dados);
    // Inserts the returned-route order row and ties the order to the manifest.
    void atribuirPedido(qint64 romaneio, const PedidoRetorno& pedido, bool gravaOrdem,
                        bool gravaRotaMonitoramento, const QString& rotaIdArquivo);

    // Adds a number to a key list (KORVA.CLAUSULA_IN), queued with the run's writes.
    void insereClausulaIn(int chave, qint64 numero);
    // Empties a key list, queued with the run's writes.
    void limpaClausulaIn(int chave);

    // A prepared statement of the run, prepared on first use.
    db::Query& comando(const QString& sql);
    // A write of the run, queued and sent a batch at a time; descarregar sends what is queued
    // (before a read that may see it, and before the commit).
    void enfileirar(const QString& sql, const QVariantMap& valores);
    void descarregar();

    // Reads the orders of every route in one statement, for the checks that follow
    // (pedidoReprovado): taken once, before the first route, and kept up to date as the run ties
    // orders to manifests, they answer each check as a read at that moment would inside the
    // run's lock. No write need be sent first.
    void lerPedidos(const std::vector<RotaRetorno>& rotas);

  private:
    PedidoLido lerPedido(qint64 pedido);
    // Takes the company's import lock on the run's first read of orders.
    void travar();

    int empresa_;
    NormalizacaoPlaca normalizacao_;
    bool gravaInconsistencias_;
    qint64 idRetorno_ = 0;
    bool travado_ = false;
    QList<Inconsistencia> inconsistencias_;
    std::map<QString, std::unique_ptr<db::Query>> comandos_;
    shell::Sequencia romaneios_{"KORVA_VEN.SQ_ROMANEIO"};
    db::Pipeline fila_;
    std::map<qint64, PedidoLido> lidos_;
    std::map<QString, qint64> veiculos_; // by normalised plate; 0 when none is active
};

// The messages of the run's end.
QString mensagemSucesso();
QString mensagemInconsistencias();
QString mensagemFalhaGeral(const QString& erro);

// Asks the host to renumber the orders of every manifest in key list 2.
void AjustaOrdemPedidos();

} // namespace importacao
