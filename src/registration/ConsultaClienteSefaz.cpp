#include "registration/ConsultaClienteSefaz.h"

#include "db/Dataset.h"
#include "registration/RegistrosConsultaSefaz.h"
#include "shell/Interacao.h"

#include <QCoreApplication>

namespace registration {

namespace {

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

bool ConsultaClienteSefaz::existePedidoParaConsulta() const {
    for (int linha = 0; linha < pedidos_.recordCount(); ++linha)
        if (precisaConsulta(linha))
            return true;
    return false;
}

void ConsultaClienteSefaz::consultarDadosSefaz() {
    if (!pedidos_.isOpen() || pedidos_.isEmpty())
        return;
    const CursorPreservado cursor(pedidos_);
    avisos_.clear();
    const int maximo = pedidos_.recordCount();
    for (int linha = 0; linha < maximo; ++linha) {
        pedidos_.setRecNo(linha);
        bloqueado_ = false;
        if (acompanhamento_.progresso)
            acompanhamento_.progresso(maximo, linha + 1);
        if (precisaConsulta(linha))
            consultarPedido();
        shell::interacao().processEvents();
    }
}

void ConsultaClienteSefaz::consultarPedido() {
    ResultadoConsulta linha;
    linha.pedido = pedidos_.field("SEQUENCIAL_PEDIDO");
    if (acompanhamento_.rotulo)
        acompanhamento_.rotulo(QCoreApplication::translate("korva", "Consultando o Pedido... %1")
                                   .arg(numeroPedido(linha.pedido)));
    linha.cliente = QString::asprintf("%8lld", pedidos_.field("CODIGO_CLIENTE").toLongLong()) +
                    "-" + pedidos_.field("REPRESENTANTE").toString();
    if (pedidos_.field("TIPO_PESSOA").toString() != "J") {
        atualizarSituacaoSintegra(linha.pedido, "H");
        adicionarResultado(linhaCom(linha, "HABILITADO", "Green", "NÃO"));
        return;
    }
    try {
        adicionarResultado(verificarCliente(linha));
        if (bloqueado_)
            desmarcarPedido();
    } catch (const std::exception&) {
        adicionarResultado(linhaCom(linha, "***ERRO NA CONSULTA A SEFAZ***", "Red", "NÃO"));
    }
}

ResultadoConsulta ConsultaClienteSefaz::verificarCliente(const ResultadoConsulta& linha) {
    const QVariant cliente = pedidos_.field("CODIGO_CLIENTE");
    const QString cgc = pedidos_.field("CGC").toString();
    const int resultado = sefaz_.ConsultaCNPJ(cgc, pedidos_.field("UF").toString(),
                                              pedidos_.field("CODIGO_EMPRESA").toDouble());
    gravarOcorrenciaCliente(cliente, cgc, sefaz_.XMLCadastro.XML);
    avisar(sefaz_.aviso());
    if (resultado == 1) {
        gravarHistoricoBloqueio(cliente);
        atualizarSituacaoSintegra(linha.pedido, "B");
        bloqueado_ = true;
        return linhaCom(linha, "BLOQUEADO", "Red", "SIM");
    }
    atualizarSituacaoSintegra(linha.pedido, "H");
    return resultado == 0 ? linhaCom(linha, "HABILITADO", "Green", "NÃO")
                          : linhaCom(linha, "ISENTO", "Green", "NÃO");
}

// A warning of the lookup (an answer it could not keep) is shown once per run.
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

void ConsultaClienteSefaz::desmarcarPedido() {
    pedidos_.setField("SELECIONADO", 0);
}

} // namespace registration
