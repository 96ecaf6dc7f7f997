#include "import/ImportacaoArquivo.h"

#include "db/Query.h"
#include "import/AdicoesPathfind.h"
#include "import/ErroFormato.h"
#include "import/FormatoPathfind.h"
#include "import/FormatoRoadnet.h"
#include "import/LinhasTexto.h"
#include "import/ProgressoRotas.h"
#include "shell/Interacao.h"
#include "shell/QueryHelpers.h"
#include "text/Formato.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace importacao {

namespace {

// The state of one file run over its parsed answer.
class ExecucaoArquivo {
  public:
    // The cast leaves pathfind_ null for a Roadnet format, and that pointer is then the switch for
    // the Pathfind steps. The false keeps inconsistencies in memory and out of their table, as a
    // run that counts a refused order is rolled back.
    ExecucaoArquivo(const FormatoRetorno& formato, int empresa, const QVariant& idTipoDespesa)
        : pathfind_(dynamic_cast<const FormatoPathfind*>(&formato)),
          regras_(empresa, formato.normalizacao(), false), adicoes_(regras_, idTipoDespesa) {}

    RegrasRetorno& regras() { return regras_; }
    bool idRouteDivergente() const {
        return pathfind_ && pathfind_->monitoramento() && ultimoRotaId_ != rotaIdArquivo_;
    }

    void executar(const RespostaRoteirizador& resposta, const QString& nomeArquivo) {
        QVariant frete = regras_.fretePadrao();
        frete_ = frete.toString().isEmpty() ? QVariant("0") : frete;
        regras_.inserirRetorno(nomeArquivo);
        regras_.lerPedidos(resposta.rotas);
        regras_.lerVeiculos(resposta.rotas);
        regras_.reservarRomaneios(
            int(std::count_if(resposta.rotas.begin(), resposta.rotas.end(),
                              [](const RotaRetorno& r) { return r.criaRomaneio; })));
        processarRotas(resposta.rotas, [this](const RotaRetorno& rota) { processarRota(rota); });
        regras_.descarregar();
    }

  private:
    void processarRota(const RotaRetorno& rota) {
        qint64 romaneio = 0;
        qint64 veiculo = 0;
        if (rota.criaRomaneio) {
            // List 3 starts over with each manifest, so orders of the previous route do not stay
            // in it.
            regras_.limpaClausulaIn(3);
            // The number is drawn before the vehicle is looked up, because an unknown plate is
            // recorded against this manifest.
            romaneio = regras_.proximoRomaneio();
            veiculo = regras_.codigoVeiculo(romaneio, rota.placa);
            NovoRomaneio dados;
            dados.km = rota.km;
            dados.pedagio = pathfind_ ? rota.pedagio : 0.0;
            dados.codigoVeiculo = veiculo;
            dados.modalidadeFrete = frete_;
            regras_.criarRomaneio(romaneio, dados);
            // AjustaOrdemPedidos reads list 2 after the commit; a manifest left out of it would
            // not be renumbered.
            regras_.insereClausulaIn(2, romaneio);
            if (pathfind_)
                adicoesDaRota(rota, romaneio);
        }
        for (const PedidoRetorno& pedido : rota.pedidos)
            processarPedido(rota, romaneio, veiculo, pedido);
    }

    void adicoesDaRota(const RotaRetorno& rota, qint64 romaneio) {
        // The expense needs both an expense type and a toll above zero. A route with toll 0 gets
        // no expense, only the value in its manifest.
        if (adicoes_.idTipoDespesaPedagio() > 0 && rota.pedagio > 0) {
            regras_.descarregar(); // the expense is written on its own, after the manifest
            const qint64 veiculo = regras_.codigoVeiculo(romaneio, rota.placa);
            const QDate hoje = shell::DataServidor().date();
            adicoes_.lancarDespesaPedagio(rota.placa, romaneio, veiculo, 0, rota.km, rota.entregas,
                                          rota.pedagio, hoje, hoje);
        }
        if (rota.polyline)
            adicoes_.gravarPolyline(romaneio, *rota.polyline);
    }

    void processarPedido(const RotaRetorno& rota, qint64 romaneio, qint64 veiculo,
                         const PedidoRetorno& p) {
        const bool monitoramento = pathfind_ && pathfind_->monitoramento();
        if (monitoramento) {
            // The first route id that is not empty becomes the reference for the whole file. It is
            // taken before the checks, so even an order refused below can set it.
            if (rotaIdArquivo_.isEmpty())
                rotaIdArquivo_ = p.rotaId;
            ultimoRotaId_ = p.rotaId;
        }
        PedidoLido lido;
        // The refusal is already recorded and counted inside pedidoReprovado; counting it here
        // would double it.
        if (regras_.pedidoReprovado(romaneio, p.pedido, p.placaVerificacao, lido))
            return;
        // Orders with route number 0 go through the checks first, against manifest 0. One that
        // passes has no manifest to join, and the exception ends the whole run.
        if (!rota.criaRomaneio)
            throw shell::Erro(tr("Linha %1: o pedido %2 não pertence a nenhuma rota (número "
                                 "de rota 0).")
                                  .arg(p.linha)
                                  .arg(p.pedido));
        // Nothing is recorded here, only counted, and the counter alone makes encerrar roll back.
        // A missing vehicle was already recorded by codigoVeiculo; with "A" as the file's id, an
        // order carrying "B" also stops here.
        if (veiculo < 1 || (monitoramento && p.rotaId != rotaIdArquivo_)) {
            ++regras_.contador;
            return;
        }
        // The loading order is written on the order itself for Roadnet alone; for Pathfind it
        // stays in the returned-route row.
        regras_.atribuirPedido(romaneio, p, !pathfind_, monitoramento, rotaIdArquivo_);
        regras_.insereClausulaIn(3, p.pedido);
        if (pathfind_)
            adicoes_.atualizarCoordenadas(p, lido.localEntrega);
    }

    const FormatoPathfind* pathfind_;
    // adicoes_ is built from regras_, and members are initialised in declaration order, so regras_
    // must stay above it.
    RegrasRetorno regras_;
    AdicoesPathfind adicoes_;
    QVariant frete_;
    QString rotaIdArquivo_;
    QString ultimoRotaId_;
};

void gravarArquivo(qint64 idRetorno, const QByteArray& bytes) {
    db::execute("UPDATE KORVA_VEN.RETORNO_ROTEIRIZADOR SET ARQUIVO = :a "
                "WHERE ID_RETORNO_ROTEIRIZADOR = :id",
                {{"a", bytes}, {"id", idRetorno}});
}

// A step after the commit; its failure is a warning completing the message.
void depoisDoCommit(const std::function<void()>& passo, const QString& aviso) {
    // The exception stops here, so a file that could not be stored does not keep the renumbering
    // from running.
    try {
        passo();
    } catch (const std::exception& e) {
        shell::interacao().warning(aviso.arg(QString::fromUtf8(e.what())));
    }
}

// Ends a failed run, rolling back before the message is shown. The result carries an empty list,
// even if inconsistencies were found before the failure.
ResultadoImportacao falhar(const QString& erro) {
    db::Connection::dataBase().rollback();
    shell::interacao().error(mensagemFalhaGeral(erro));
    return {-1, {}};
}

ResultadoImportacao encerrar(ExecucaoArquivo& execucao, const QByteArray& bytes) {
    db::Connection& conexao = db::Connection::dataBase();
    RegrasRetorno& regras = execucao.regras();
    // Starts as 0, the value for a run with inconsistencies, and takes the record's id only once
    // the commit has succeeded.
    ResultadoImportacao resultado{0, regras.inconsistencias(), regras.idRetorno()};
    if (regras.contador > 0) {
        conexao.rollback();
        if (execucao.idRouteDivergente()) {
            shell::interacao().error(tr("Atenção, todos os pedidos devem ter o mesmo idRoute."));
            return {-1, {}};
        }
        shell::interacao().error(mensagemInconsistencias());
        return resultado;
    }
    conexao.commit();
    // The import is done: what fails from here on is told, and no longer undoes it.
    depoisDoCommit([&] { gravarArquivo(regras.idRetorno(), bytes); },
                   tr("A importação foi gravada, mas o arquivo não foi guardado no seu "
                      "registro: %1"));
    resultado.resultado = regras.idRetorno();
    depoisDoCommit(AjustaOrdemPedidos,
                   tr("A importação foi gravada, mas a ordem dos pedidos nos romaneios não foi "
                      "ajustada: %1"));
    shell::interacao().information(mensagemSucesso());
    return resultado;
}

} // namespace

// The formats are function statics, so the returned pointers stay valid until the program ends and
// the caller must not delete them.
const FormatoRetorno* formatoDoLayout(int layout, bool monitoramentoPathfind) {
    static const FormatoPathfind pathfind(false);
    static const FormatoPathfind pathfindMonitoramento(true);
    static const FormatoRoadnet roadnet;
    if (layout == 3)
        return monitoramentoPathfind ? &pathfindMonitoramento : &pathfind;
    if (layout == 5)
        return &roadnet;
    return nullptr;
}

ResultadoImportacao processaRetorno(const FormatoRetorno& formato, const QString& caminho,
                                    int codigoEmpresa, const QVariant& idTipoDespesaPedagio) {
    // Both lists are emptied before anything is read, so keys of an earlier run do not mix with
    // this one's.
    shell::LimpaClausulaIn(1);
    shell::LimpaClausulaIn(2);
    const bool pathfind = dynamic_cast<const FormatoPathfind*>(&formato) != nullptr;
    const QString nome = QFileInfo(caminho).fileName();
    // Roadnet reads the whole file before the run: an unreadable one fails outside it.
    QByteArray bytes = pathfind ? QByteArray() : lerArquivoInteiro(caminho);
    shell::DecimalSeparatorGuard separador(u'.');
    // The run's prepared statements outlive the rollback of a failure: freed inside an aborted
    // transaction, they would fail on PostgreSQL.
    std::optional<ExecucaoArquivo> execucao;
    try {
        // A Pathfind file that cannot be read is reported below and gives -1, while the Roadnet
        // read above throws to the caller.
        if (pathfind)
            bytes = lerArquivoInteiro(caminho);
        // Parsing ends before the transaction starts, so a malformed file fails before any
        // manifest is written.
        const RespostaRoteirizador resposta = formato.ler(linhasAnsi(bytes, nome), nome);
        execucao.emplace(formato, codigoEmpresa, idTipoDespesaPedagio);
        db::Connection::dataBase().startTransaction();
        execucao->executar(resposta, nome);
        return encerrar(*execucao, bytes);
    } catch (const ErroCabecalho& e) {
        shell::interacao().information(e.text());
        return falhar(e.text());
    } catch (const std::exception& e) {
        return falhar(QString::fromUtf8(e.what()));
    }
}

} // namespace importacao
