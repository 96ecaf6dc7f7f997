// The Ravex frame: one exchange (resource check, request, success test: status 200, `success`
// "true" and the new id in `data`) and the failure style of each operation.
#include "monitoring/Textos.h"
#include "monitoring/ravex/ConsultasRavex.h"
#include "monitoring/ravex/Ravex.h"
#include "monitoring/ravex/ServicoRavex.h"
#include "shell/Erro.h"

#include <QUrl>

namespace monitoring {

TrocaRavex ServicoRavex::trocarRavex(int idApi, const QString& recurso, const EnvioRavex& envio) {
    TrocaRavex troca;
    if (!envio.inicio.isEmpty())
        ctx.exibirLog(envio.inicio, Cor::Preto);
    if (!ctx.recursoConfigurado(idApi, recurso)) {
        if (!envio.recursoSemAbortar)
            throw OperacaoAbortada();
        ctx.vErro = true;
        return troca;
    }
    const QString endereco = enderecoRavex(envio.marcadores, envio.sufixo);
    troca.envio = QString::fromUtf8(envio.corpo);
    troca.resposta = ctx.cliente().executar({endereco, envio.metodo, envio.corpo});
    troca.feita = true;
    troca.id = getCamposJsonString(troca.resposta.texto, QString::fromLatin1(envio.membroId));
    // A send answered without an id would leave the record unmarked and be sent again.
    troca.sucesso =
        sucessoRavex(troca.resposta) && (!envio.exigeId || !troca.id.trimmed().isEmpty());
    if (troca.sucesso)
        ctx.vStatusCode = troca.resposta.statusCode;
    return troca;
}

bool ServicoRavex::falhaRavex(const EnvioRavex& envio, const TrocaRavex& troca, bool recusa,
                              const QString& texto) {
    if (!troca.feita)
        return false;
    if (envio.marcaErro)
        ctx.vErro = true;
    const int status = troca.resposta.statusCode;
    const QString linha = envio.falha + texto + envio.verifique;
    switch (recusa ? envio.naRecusa : envio.noErro) {
    case Reacao::Abortar:
        ctx.falhar(status, troca.envio, envio.pendente, linha);
    case Reacao::AbortarSemLinha:
        ctx.vStatusCode = status;
        ctx.vJsonEnvio = troca.envio;
        ctx.vIdentificador = envio.pendente;
        throw OperacaoAbortada();
    case Reacao::Falso:
        ctx.exibirLog(linha, Cor::Vermelho);
        [[fallthrough]];
    case Reacao::FalsoSemLinha:
        registrarFalhaRavex(envio, troca, linha);
        return false;
    case Reacao::RespostaEmVermelho:
        ctx.exibirLog(texto, Cor::Vermelho);
        registrarFalhaRavex(envio, troca, texto);
        return true;
    }
    return false;
}

// A failure that does not end the action is a failure all the same: recorded with its line.
void ServicoRavex::registrarFalhaRavex(const EnvioRavex& envio, const TrocaRavex& troca,
                                       const QString& linha) {
    ctx.vStatusCode = troca.resposta.statusCode;
    ctx.vJsonEnvio = troca.envio;
    ctx.vIdentificador = envio.pendente;
    ctx.registrarFalha(linha);
}

bool ServicoRavex::concluirRavex(const EnvioRavex& envio, const TrocaRavex& troca,
                                 const std::function<void()>& gravar) {
    if (!troca.sucesso) {
        falhaRavex(envio, troca, !troca.resposta.falhou(), troca.resposta.textoOuFalha());
        return false;
    }
    try {
        gravar();
    } catch (const std::exception& erro) {
        falhaRavex(envio, troca, false, QString::fromUtf8(erro.what()));
        return false;
    }
    return true;
}

// The resource's address with each placeholder replaced by its value, percent-encoded so that
// a value cannot change the address beyond its own place.
QString ServicoRavex::enderecoRavex(const QList<QPair<QString, QString>>& marcadores,
                                    const QString& sufixo) const {
    const auto codificado = [](const QString& valor) {
        return QString::fromLatin1(QUrl::toPercentEncoding(valor));
    };
    QString endereco = ctx.enderecoRecurso();
    for (const auto& [marcador, valor] : marcadores)
        endereco.replace(marcador, codificado(valor));
    return endereco + codificado(sufixo);
}

void ServicoRavex::openQuerys(const QString& vProcesso) {
    if (ctx.layoutIntegracao() != "X")
        return;
    DadosRavex& d = ravex_;
    if (vProcesso == "EnviaPedidoRavex") {
        abrirPedidoRavex(d.pedido, ctx.vCodigoEmpresa, ctx.vSequencialPedido);
        if (d.pedido.isEmpty())
            throw shell::Erro(tr("Pedido %1 não encontrado na empresa %2.")
                                  .arg(qint64(ctx.vSequencialPedido))
                                  .arg(ctx.vCodigoEmpresa));
        abrirClienteRavex(d.cliente, d.pedido.field("codigo_cliente").toLongLong());
        vCodigoCliente = d.cliente.field("codigo_cliente").toLongLong();
        vSequencialTipoCliente = d.cliente.field("sequencial_tipo_cliente").toLongLong();
    } else if (vProcesso == "MonitoramentoRavex") {
        abrirViagemFaturada(d.viagem, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
        abrirEntregasRavex(d.entregas, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
        abrirNotasRavex(d.notas, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
    }
}

} // namespace monitoring
