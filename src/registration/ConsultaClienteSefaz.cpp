#include "registration/ConsultaClienteSefaz.h"

#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Pipeline.h"
#include "registration/ConsultasCadastro.h"
#include "registration/RegistrosConsultaSefaz.h"
#include "shell/Erro.h"
#include "shell/Interacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace registration {

namespace {

// Orders written together at most; the answers of a longer run wait for the next write.
constexpr int kLote = 2500;
// While the manager is still answering, the orders whose answers are in are written together
// at most this often, so that the writes do not cost a round trip per answer.
constexpr qint64 kIntervaloGravacaoMs = 500;

QString numeroPedido(const QVariant& pedido) {
    return QString::number(pedido.toDouble(), 'g', 15);
}

ResultadoConsulta linhaCom(ResultadoConsulta linha, const QString& situacao, const QString& cor,
                           const QString& bloqueado) {
    linha.situacao = situacao;
    linha.cor = cor;
    linha.bloqueado = bloqueado;
    return linha;
}

ResultadoConsulta linhaDeErro(const ResultadoConsulta& linha) {
    return linhaCom(linha, "***ERRO NA CONSULTA A SEFAZ***", "Red", "NÃO");
}

// The console's cursor goes back where it was when the run ends, also on a failure.
class CursorPreservado {
  public:
    explicit CursorPreservado(db::Dataset& dataset) : dataset_(dataset), linha_(dataset.recNo()) {}
    ~CursorPreservado() { dataset_.setRecNo(linha_); }

  private:
    db::Dataset& dataset_;
    int linha_;
};

} // namespace

// One checked order with the outcome of its client's lookup (companies only).
struct ConsultaClienteSefaz::Verificado {
    int linha = 0;
    ResultadoConsulta base; // order and client
    QVariant cliente;
    QString cgc;
    bool empresa = false;
    ConsultasCadastro::Resultado consulta;

    bool registra() const { return empresa && consulta.falha.isEmpty(); }
    bool bloqueia() const { return registra() && consulta.resultado == 1; }
    QString situacaoSintegra() const { return bloqueia() ? "B" : "H"; }

    // The line of the order once its records are written.
    ResultadoConsulta linhaGravada() const {
        if (!empresa)
            return linhaCom(base, "HABILITADO", "Green", "NÃO");
        if (!consulta.falha.isEmpty())
            return linhaDeErro(base);
        if (consulta.resultado == 1)
            return linhaCom(base, "BLOQUEADO", "Red", "SIM");
        return consulta.resultado == 0 ? linhaCom(base, "HABILITADO", "Green", "NÃO")
                                       : linhaCom(base, "ISENTO", "Green", "NÃO");
    }
};

ConsultaClienteSefaz::ConsultaClienteSefaz(db::Dataset& pedidos) : pedidos_(pedidos) {}

void ConsultaClienteSefaz::setAcompanhamento(Acompanhamento acompanhamento) {
    acompanhamento_ = std::move(acompanhamento);
}

bool ConsultaClienteSefaz::gerenciaConsultaClienteSefaz() {
    if (!existePedidoParaConsulta()) {
        bloqueado_ = false;
        return false;
    }
    consultarDadosSefaz();
    return true;
}

bool ConsultaClienteSefaz::precisaConsulta(int linha) const {
    return pedidos_.value(linha, "CONSULTA_SEFAZ").toDouble() > 0 &&
           pedidos_.value(linha, "SELECIONADO").toInt() == 1;
}

bool ConsultaClienteSefaz::ehEmpresa(int linha) const {
    return pedidos_.value(linha, "TIPO_PESSOA").toString() == "J";
}

ChaveCadastro ConsultaClienteSefaz::chave(int linha) const {
    return {pedidos_.value(linha, "CGC").toString(), pedidos_.value(linha, "UF").toString()};
}

bool ConsultaClienteSefaz::existePedidoParaConsulta() const {
    for (int linha = 0; linha < pedidos_.recordCount(); ++linha)
        if (precisaConsulta(linha))
            return true;
    return false;
}

QList<ChaveCadastro> ConsultaClienteSefaz::chavesParaConsultar() const {
    QList<ChaveCadastro> chaves;
    for (int linha = 0; linha < pedidos_.recordCount(); ++linha)
        if (precisaConsulta(linha) && ehEmpresa(linha))
            chaves << chave(linha);
    return chaves;
}

void ConsultaClienteSefaz::consultarDadosSefaz() {
    if (!pedidos_.isOpen() || pedidos_.isEmpty())
        return;
    const CursorPreservado cursor(pedidos_);
    avisos_.clear();
    rotulada_ = -1;
    ConsultasCadastro consultas(ConsultasCadastro::simultaneasConfiguradas(), sefaz_.tempoLimite());
    consultas.iniciar(chavesParaConsultar());
    percorrerPedidos(consultas);
}

// The rows in the list's order. A run of rows whose answers are in is written together: at
// once when it is long, when nothing is awaited any more, or before the manager is first asked
// (so that a failure that ends the run asks it nothing), else at most every half second while
// the manager is still answering.
void ConsultaClienteSefaz::percorrerPedidos(ConsultasCadastro& consultas) {
    QElapsedTimer desdeGravacao;
    desdeGravacao.start();
    for (int feitas = 0; feitas < pedidos_.recordCount();) {
        const int ate = linhasProntas(feitas, consultas);
        if (ate > feitas &&
            (ate - feitas >= kLote || !consultas.pendente() || !consultas.perguntou() ||
             desdeGravacao.elapsed() >= kIntervaloGravacaoMs)) {
            aplicar(feitas, ate, consultas);
            feitas = ate;
            desdeGravacao.restart();
            continue;
        }
        if (ate == feitas) {
            rotular(feitas); // the order whose answer is awaited
            if (!consultas.pendente())
                consultas.iniciar({chave(feitas)}); // a client the list gained meanwhile
        }
        consultas.aguardar();
    }
}

// The end of the run of rows from `de` that can be written now: unchecked rows, private
// persons and orders whose client has its answer.
int ConsultaClienteSefaz::linhasProntas(int de, const ConsultasCadastro& consultas) const {
    const int fim = std::min(pedidos_.recordCount(), de + kLote);
    int linha = de;
    while (linha < fim &&
           (!precisaConsulta(linha) || !ehEmpresa(linha) || consultas.respondida(chave(linha))))
        ++linha;
    return linha;
}

void ConsultaClienteSefaz::aplicar(int de, int ate, ConsultasCadastro& consultas) {
    consultas.guardarNoCache();
    mostrarAvisos(consultas);
    const QList<Verificado> lote = verificar(de, ate, consultas);
    const bool gravados = gravarJuntos(lote);
    auto pedido = lote.begin();
    for (int linha = de; linha < ate; ++linha) {
        bloqueado_ = false;
        if (acompanhamento_.progresso)
            acompanhamento_.progresso(pedidos_.recordCount(), linha + 1);
        if (pedido != lote.end() && pedido->linha == linha) {
            rotular(linha);
            const ResultadoConsulta resultado =
                gravados ? pedido->linhaGravada() : gravarSozinho(*pedido);
            adicionarResultado(resultado);
            if (resultado.bloqueado == "SIM") {
                bloqueado_ = true;
                pedidos_.setValue(linha, "SELECIONADO", 0);
            }
            ++pedido;
        }
        shell::interacao().processEvents();
    }
}

QList<ConsultaClienteSefaz::Verificado>
ConsultaClienteSefaz::verificar(int de, int ate, const ConsultasCadastro& consultas) const {
    QList<ChaveCadastro> chaves;
    for (int linha = de; linha < ate; ++linha)
        if (precisaConsulta(linha) && ehEmpresa(linha))
            chaves << chave(linha);
    const auto resultados = consultas.concluir(chaves);
    QList<Verificado> lote;
    for (int linha = de; linha < ate; ++linha) {
        if (!precisaConsulta(linha))
            continue;
        Verificado pedido;
        pedido.linha = linha;
        pedido.base.pedido = pedidos_.value(linha, "SEQUENCIAL_PEDIDO");
        pedido.base.cliente =
            QString::asprintf("%8lld", pedidos_.value(linha, "CODIGO_CLIENTE").toLongLong()) + "-" +
            pedidos_.value(linha, "REPRESENTANTE").toString();
        pedido.cliente = pedidos_.value(linha, "CODIGO_CLIENTE");
        pedido.cgc = pedidos_.value(linha, "CGC").toString();
        pedido.empresa = ehEmpresa(linha);
        if (pedido.empresa)
            pedido.consulta = resultados.value(chave(linha));
        lote << pedido;
    }
    return lote;
}

// The records of the run's orders, one statement per kind, as one unit (one round trip to a
// server). Inside a transaction
// of the caller the orders are written one by one instead (a failure could not be undone
// alone).
bool ConsultaClienteSefaz::gravarJuntos(const QList<Verificado>& lote) {
    db::Connection& conexao = db::Connection::dataBase();
    if (conexao.inTransaction())
        return false;
    QList<OcorrenciaCliente> ocorrencias;
    QVariantList bloqueios;
    QVariantList habilitados;
    QVariantList bloqueados;
    for (const Verificado& pedido : lote) {
        if (pedido.registra())
            ocorrencias.append({pedido.cliente, pedido.cgc, pedido.consulta.cadastro.XML});
        if (pedido.bloqueia())
            bloqueios << pedido.cliente;
        if (!pedido.empresa || pedido.registra())
            (pedido.bloqueia() ? bloqueados : habilitados) << pedido.base.pedido;
    }
    try {
        db::Pipeline fila(conexao);
        enfileirarOcorrenciasCliente(fila, ocorrencias);
        enfileirarHistoricosBloqueio(fila, bloqueios);
        enfileirarSituacoesSintegra(fila, habilitados, "H");
        enfileirarSituacoesSintegra(fila, bloqueados, "B");
        fila.run();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// One order by its own statements. A failure flagging a private person ends the run; any
// other failure gives the order's error line, and what was written before it stays.
ResultadoConsulta ConsultaClienteSefaz::gravarSozinho(const Verificado& pedido) {
    if (!pedido.empresa) {
        atualizarSituacaoSintegra(pedido.base.pedido, "H");
        return pedido.linhaGravada();
    }
    try {
        if (!pedido.consulta.falha.isEmpty())
            throw shell::Erro(pedido.consulta.falha);
        gravarOcorrenciaCliente(pedido.cliente, pedido.cgc, pedido.consulta.cadastro.XML);
        if (pedido.bloqueia())
            gravarHistoricoBloqueio(pedido.cliente);
        atualizarSituacaoSintegra(pedido.base.pedido, pedido.situacaoSintegra());
        return pedido.linhaGravada();
    } catch (const std::exception&) {
        return linhaDeErro(pedido.base);
    }
}

void ConsultaClienteSefaz::rotular(int linha) {
    if (linha <= rotulada_)
        return;
    rotulada_ = linha;
    if (acompanhamento_.rotulo)
        acompanhamento_.rotulo(QCoreApplication::translate("korva", "Consultando o Pedido... %1")
                                   .arg(numeroPedido(pedidos_.value(linha, "SEQUENCIAL_PEDIDO"))));
}

void ConsultaClienteSefaz::mostrarAvisos(ConsultasCadastro& consultas) {
    for (const QString& aviso : consultas.avisos())
        avisar(aviso);
}

// A warning of the lookups (an answer they could not keep) is shown once per run.
void ConsultaClienteSefaz::avisar(const QString& aviso) {
    if (aviso.isEmpty() || avisos_.contains(aviso))
        return;
    avisos_.insert(aviso);
    shell::interacao().warning(aviso);
}

void ConsultaClienteSefaz::adicionarResultado(const ResultadoConsulta& linha) {
    if (acompanhamento_.resultado)
        acompanhamento_.resultado(linha);
}

} // namespace registration
