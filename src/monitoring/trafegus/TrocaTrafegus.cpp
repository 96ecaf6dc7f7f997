// The Trafegus exchanges: a look-up by plate or document, a creation and a change of the trip's
// status, each with its failure style.
#include "monitoring/trafegus/ServicoTrafegus.h"

#include "monitoring/LogIntegracao.h"
#include "monitoring/Textos.h"
#include "monitoring/trafegus/ConsultasTrafegus.h"
#include "monitoring/trafegus/RespostaTrafegus.h"
#include "shell/Erro.h"

#include <QUrl>

namespace monitoring {

RespostaServico ServicoTrafegus::trocarTrafegus(const QString& endereco, const QByteArray& metodo,
                                                const QByteArray& corpo) {
    return ctx.cliente().executar(requisicaoTrafegus(endereco, metodo, corpo));
}

// ---------------------------------------------------------------------------------------------
// The frame.

QString ServicoTrafegus::buscarTrafegus(int idApi, const QString& recurso,
                                        const BuscaTrafegus& busca) {
    ctx.exibirLog(tr(busca.inicio), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QString endereco =
        ctx.enderecoRecurso() + QString::fromLatin1(QUrl::toPercentEncoding(busca.valor));
    const RespostaServico resposta = trocarTrafegus(endereco, "GET", "{}");
    if (resposta.falhou() || !resposta.objeto || !erroEmLista(resposta))
        ctx.falhar(resposta.statusCode, endereco, busca.identificador,
                   tr(busca.falha) + resposta.textoOuFalha());
    ctx.vStatusCode = resposta.statusCode;
    ctx.gravarLogIntegracao(recurso, 2, busca.identificador, resposta.texto, endereco, busca.chave,
                            resposta.statusCode, idApi);
    return membroTrafegus(resposta, "codigo");
}

bool ServicoTrafegus::enviarTrafegus(int idApi, const QString& recurso,
                                     const CriacaoTrafegus& criacao) {
    ctx.exibirLog(tr(criacao.inicio), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QByteArray corpo = "{\"" + QByteArray(criacao.lista) + "\":[" +
                             QByteArray::fromStdString(criacao.objeto.dump()) + "]}";
    const QString envio = QString::fromUtf8(corpo);
    const RespostaServico resposta = trocarTrafegus(ctx.enderecoRecurso(), "POST", corpo);
    const QString falhaTexto = tr(criacao.falha);
    if (resposta.falhou() || !resposta.objeto || (criacao.erroEmLista && !erroEmLista(resposta)))
        ctx.falhar(resposta.statusCode, envio, criacao.identificador,
                   falhaTexto + resposta.textoOuFalha());
    const QString codigo = membroTrafegus(resposta, criacao.membroCodigo);
    if (codigo.isEmpty()) {
        ctx.exibirLog(tr("Falha! ") + textoDoErro(resposta), Cor::Vermelho);
        if (criacao.recusaEncerra)
            ctx.vErro = true;
        ctx.gravarLogIntegracao(recurso, 0, criacao.identificador, resposta.texto, envio,
                                criacao.chaveRecusa, kStatusFalha, idApi);
        return false;
    }
    try {
        ctx.vStatusCode = resposta.statusCode;
        if (criacao.guardar)
            criacao.guardar(codigoTrafegus(codigo));
        ctx.gravarLogIntegracao(recurso, 0, criacao.identificador, resposta.texto, envio,
                                criacao.chave, resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        ctx.falhar(resposta.statusCode, envio, criacao.identificador,
                   falhaTexto + QString::fromUtf8(erro.what()));
    }
    ctx.exibirLog(tr(criacao.sucesso), Cor::Verde);
    return true;
}

bool ServicoTrafegus::mudarViagemTrafegus(int idApi, const QString& recurso,
                                          const MudancaTrafegus& mudanca) {
    ctx.exibirLog(tr(mudanca.inicio), Cor::Preto);
    ctx.abrirRomaneio();
    ctx.exigirRecurso(idApi, recurso);
    if (const QString falta = ctx.faltaNoRomaneio(); !falta.isEmpty())
        throw shell::Erro(falta);
    const QString viagem = numeroTrafegus(ctx.Q_Romaneio()->value(0, "id_viagem_trafegus"));
    const QString endereco = QString(ctx.enderecoRecurso()).replace(":id_viagem", viagem);
    const QByteArray corpo =
        " {\"status_viagem\": {\"id_novo_status\": " + QByteArray::number(mudanca.novoStatus) +
        "}}";
    const RespostaServico resposta = trocarTrafegus(endereco, "PUT", corpo);
    const QString pendente = mudanca.identificador + " Pendente";
    const auto falha = [&](const QString& texto) {
        const QString linha = tr(mudanca.falha) + texto + tr(kVerifiqueTrafegus);
        if (mudanca.abortar)
            ctx.falhar(resposta.statusCode, "{}", pendente, linha);
        ctx.vStatusCode = resposta.statusCode;
        ctx.vJsonEnvio = "{}";
        ctx.vIdentificador = pendente;
        ctx.exibirLog(linha, Cor::Vermelho);
        return false;
    };
    if (resposta.falhou())
        return falha(resposta.textoOuFalha());
    ctx.vStatusCode = resposta.statusCode;
    if (resposta.statusCode != 201) {
        ctx.exibirLog(resposta.texto, Cor::Vermelho);
        if (mudanca.registraRecusa)
            ctx.gravarLogIntegracao(recurso, 0, mudanca.identificador, resposta.texto, "{}",
                                    ctx.chave(), resposta.statusCode, idApi);
        return true;
    }
    try {
        ctx.gravarEstado(mudanca.estado);
        ctx.gravarLogIntegracao(recurso, 0, mudanca.identificador, resposta.texto, "{}",
                                ctx.chave(), resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        return falha(QString::fromUtf8(erro.what()));
    }
    ctx.exibirLog(tr(mudanca.sucesso), Cor::Verde);
    return true;
}

} // namespace monitoring
