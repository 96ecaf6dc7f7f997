// The billed trip of a romaneio at Ravex: the trip, one delivery per order, the invoices and
// their items ("Envia"), and the trip's cancellation ("Cancela"), which clears every Ravex id
// of the trip so that "Envia" sends it again.
#include "monitoring/Textos.h"
#include "monitoring/ravex/ConsultasRavex.h"
#include "monitoring/ravex/Ravex.h"
#include "monitoring/ravex/ServicoRavex.h"
#include "shell/Erro.h"
#include "shell/QueryHelpers.h"

namespace monitoring {

namespace {

QByteArray corpo(const Json& objeto) {
    return QByteArray::fromStdString(objeto.dump());
}

bool semId(const QVariant& valor) {
    const QString texto = valor.toString().trimmed();
    return texto.isEmpty() || texto == "0";
}

// A look-up answered, but without the record: not found (no failure).
bool naoEncontrado(const TrocaRavex& troca) {
    return troca.feita && !troca.sucesso && !troca.resposta.falhou() && troca.resposta.objeto;
}

// A record of the billed trip sent: a refusal shows Ravex's answer in red and the step gives
// false (marking the error), as does a failure; a resource missing from the settings gives false
// too instead of ending the action.
EnvioRavex envioDaViagem(QString pendente, QString falha, QByteArray conteudo) {
    EnvioRavex envio;
    envio.corpo = std::move(conteudo);
    envio.pendente = std::move(pendente);
    envio.falha = std::move(falha);
    envio.verifique = tr(", verique no console de integração");
    envio.naRecusa = Reacao::RespostaEmVermelho;
    envio.noErro = Reacao::Falso;
    envio.marcaErro = true;
    envio.recursoSemAbortar = true;
    return envio;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// "Envia".

void ServicoRavex::enviarViagemRavex(int idApi) {
    DadosRavex& d = ravex_;
    openQuerys("MonitoramentoRavex");
    if (d.viagem.isEmpty())
        throw shell::Erro(
            tr("Atenção, romaneio %1 sem viagem faturada para enviar.").arg(ctx.chave()));
    if (!localizarViagemFaturadaIdentificador(idApi, "localizarViagemFaturadaIdentificador"))
        return;
    if (!idLocalizado_.isEmpty())
        openQuerys("MonitoramentoRavex");
    if (semId(d.viagem.field("id_monitoramento"))) {
        if (!enviarViagemFaturada(idApi, "enviarViagemFaturada"))
            return;
    } else {
        ctx.exibirLog(tr("Viagem já está integrado com Ravex"), Cor::Destaque);
    }
    if (ctx.vErro)
        return;
    openQuerys("MonitoramentoRavex");
    if (!enviarEntregasRavex(idApi) || ctx.vErro)
        return;
    openQuerys("MonitoramentoRavex");
    ctx.exibirLog(tr("Enviando Notas Fiscais"), Cor::Preto);
    enviarNotasRavex(idApi);
}

bool ServicoRavex::enviarEntregasRavex(int idApi) {
    db::Dataset& entregas = ravex_.entregas;
    for (entregas.first(); !entregas.eof(); entregas.next()) {
        ctx.vSequencialPedido = entregas.field("sequencial_pedido").toDouble();
        const QString pedido = QString::number(qint64(ctx.vSequencialPedido));
        ctx.exibirLog(tr("Localizando Entrega: ") + pedido, Cor::Preto);
        if (!localizarEntrega(idApi, "localizarEntrega"))
            return false;
        ctx.exibirLog(tr("Enviando Entrega"), Cor::Preto);
        if (semId(entregas.field("id_entrega_monitoramento")) && idLocalizado_.isEmpty()) {
            ctx.exibirLog(tr("Entrega do pedido: ") + pedido, Cor::Preto);
            // A delivery refused ends the walk: the orders after it are not sent.
            if (!enviarEntrega(idApi, "enviarEntregas") || ctx.vErro)
                return false;
        } else if (ctx.vSequencialPedido != 0) {
            ctx.exibirLog(tr("Entrega do pedido: ") + pedido + tr(" já está integrado com Ravex"),
                          Cor::Destaque);
        } else {
            ctx.exibirLog(tr("Entrega já está integrado com Ravex"), Cor::Destaque);
        }
    }
    return true;
}

// Each invoice once, in the order of the list, also when sending one refreshes the list.
void ServicoRavex::enviarNotasRavex(int idApi) {
    db::Dataset& notas = ravex_.notas;
    QList<qint64> ids;
    for (int linha = 0; linha < notas.recordCount(); ++linha)
        ids << notas.value(linha, "id_nota_fiscal").toLongLong();
    for (const qint64 id : ids) {
        if (!notas.locate("id_nota_fiscal", id))
            continue;
        vSequencialNota = id;
        const QString nota = tr("Nota Fiscal Documento: ") + notas.field("numero").toString() +
                             tr(" Série: ") + notas.field("serie").toString();
        if (semId(notas.field("id_monitoramento_nota"))) {
            ctx.exibirLog(nota, Cor::Preto);
            if (!enviarNotasFiscais(idApi, "enviarNotasFiscais"))
                return;
            continue;
        }
        ctx.exibirLog(nota + tr(" já está integrado com Ravex"), Cor::Destaque);
        abrirItensNotaRavex(ravex_.itensNota, id);
        ctx.exibirLog(tr("Verificando Itens Pendentes de Nota Fiscal Integrada"), Cor::Preto);
        if (!enviarItensDaNota(idApi, false))
            return;
    }
    ctx.exibirLog(tr("Notas Fiscal Concluída"), Cor::Verde);
}

// The items of the current invoice without a Ravex id; after the invoice's own send a false
// result ends the walk, otherwise it ends the invoices too.
bool ServicoRavex::enviarItensDaNota(int idApi, bool aposEnvio) {
    db::Dataset& itens = ravex_.itensNota;
    for (itens.first(); !itens.eof(); itens.next()) {
        const QString item = itens.field("id_item_nota").toString();
        if (!semId(itens.field("id_integracao_monitoramento"))) {
            ctx.exibirLog(tr("Item Nota Fiscal: ") + item + tr(" já está integrado com Ravex"),
                          Cor::Destaque);
            continue;
        }
        vSequencialItemNota = itens.field("id_item_nota").toLongLong();
        ctx.exibirLog(tr("Item Nota Fiscal: ") + item, Cor::Preto);
        if (!enviarItensNotasFiscais(idApi, "enviarItensNotasFiscais"))
            return aposEnvio;
    }
    return true;
}

namespace {

// The id of a record a look-up found: its member `membro` in the answer, else its "id".
QString idDoLocalizado(const RespostaServico& resposta, const char* membro) {
    const QString id = getCamposJsonString(resposta.texto, membro);
    return id.isEmpty() ? getCamposJsonString(resposta.texto, "id") : id;
}

} // namespace

// A record found without an id cannot be told from a new one: the action stops there.
bool ServicoRavex::localizadoSemId(const QString& linha) {
    ctx.vErro = true;
    ctx.exibirLog(linha, Cor::Vermelho);
    return false;
}

bool ServicoRavex::localizarViagemFaturadaIdentificador(int idApi, const QString& recurso) {
    const QString identificador = ravex_.viagem.field("identificador").toString();
    EnvioRavex envio;
    envio.inicio = tr("Localizando Viagem Faturada");
    envio.metodo = "GET";
    envio.sufixo = identificador;
    envio.pendente = "Localiza Viagem Faturada Pendente";
    envio.falha = tr("Atenção! Falha no Localiza Viagem Faturada - ");
    envio.noErro = Reacao::Falso;
    envio.marcaErro = true;
    envio.exigeId = false;
    envio.recursoSemAbortar = true;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    idLocalizado_.clear();
    if (naoEncontrado(troca)) {
        ctx.exibirLog(tr("Viagem Faturada não encontrada"), Cor::Destaque);
        return true;
    }
    // A trip found is the trip of the romaneio: its id is kept, so that it is not sent twice.
    idLocalizado_ = idDoLocalizado(troca.resposta, "viagemId");
    if (troca.sucesso && idLocalizado_.isEmpty())
        return localizadoSemId(tr("Atenção! Viagem Faturada encontrada no Ravex sem id, "
                                  "verifique no console de integração"));
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Viagem, qint64(ctx.vSequencialRomaneio), idLocalizado_);
            ctx.gravarLogIntegracao(recurso, 0, "Localiza Viagem Faturada", troca.resposta.texto,
                                    troca.envio, identificador, troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Viagem Faturada encontrada"), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarViagemFaturada(int idApi, const QString& recurso) {
    EnvioRavex envio = envioDaViagem(
        "Envio de Viagem Faturada Pendente", tr("Atenção! Falha no Envio de Viagem Faturada - "),
        corpo(corpoViagemFaturada(ravex_.viagem, shell::DataServidor())));
    envio.inicio = tr("Enviando Viagem Faturada");
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!troca.sucesso)
        return falhaRavex(envio, troca, !troca.resposta.falhou(), troca.resposta.textoOuFalha());
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Viagem, qint64(ctx.vSequencialRomaneio), troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Confirmação de Envio de Viagem Faturada Concluído",
                                    troca.resposta.texto, troca.envio, {},
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Viagem Faturada enviada com sucesso"), Cor::Verde);
    return true;
}

bool ServicoRavex::localizarEntrega(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    EnvioRavex envio;
    envio.metodo = "GET";
    envio.marcadores = {
        {":id_viagem_monitoramento", d.viagem.field("id_monitoramento").toString()},
        {":id_integracao_ravex_pedido", d.entregas.field("pontoreferenciaid").toString()}};
    envio.pendente = "Localiza Entrega Pendente";
    envio.falha = tr("Atenção! Falha no Localiza Entrega - ");
    envio.exigeId = false;
    envio.recursoSemAbortar = true;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    idLocalizado_.clear();
    if (naoEncontrado(troca)) {
        ctx.exibirLog(tr("Entrega não encontrada"), Cor::Destaque);
        return true;
    }
    // A delivery found is kept with its order, so that it is not sent twice.
    idLocalizado_ = idDoLocalizado(troca.resposta, "entregaId");
    if (troca.sucesso && idLocalizado_.isEmpty())
        return localizadoSemId(tr("Atenção! Entrega encontrada no Ravex sem id, verifique no "
                                  "console de integração"));
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Entrega, qint64(ctx.vSequencialPedido), idLocalizado_);
            ctx.gravarLogIntegracao(recurso, 0, "Localiza Entrega", troca.resposta.texto,
                                    troca.envio, d.viagem.field("identificador").toString(),
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Entrega encontrada"), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarEntrega(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    const QString pedido = QString::number(qint64(ctx.vSequencialPedido));
    EnvioRavex envio =
        envioDaViagem("Envio de Entrega Pendente", tr("Atenção! Falha no Envio de Entrega - "),
                      corpo(corpoEntrega(d.entregas)));
    envio.marcadores = {
        {":id_viagem_monitoramento", d.viagem.field("id_monitoramento").toString()}};
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!troca.sucesso)
        return falhaRavex(envio, troca, !troca.resposta.falhou(), troca.resposta.textoOuFalha());
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Entrega, qint64(ctx.vSequencialPedido), troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Confirmação de Envio de Entrega Concluído",
                                    troca.resposta.texto, troca.envio, pedido,
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Entrega enviada com sucesso"), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarNotasFiscais(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    const qint64 nota = vSequencialNota;
    EnvioRavex envio;
    // Each invoice goes to the delivery of its own order.
    envio.marcadores = {
        {":id_viagem_monitoramento", d.notas.field("id_viagem_monitoramento").toString()},
        {":id_entrega_monitoramento", d.notas.field("numeropedido").toString()}};
    envio.corpo = corpo(corpoNotaFiscal(d.notas));
    envio.pendente = "Envio de Nota Fiscal Pendente";
    envio.falha = tr("Atenção! Falha no Envio de Nota Fiscal - ");
    envio.naRecusa = Reacao::AbortarSemLinha;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Nota, nota, troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Confirmação de Envio de Nota Fiscal Concluído",
                                    troca.resposta.texto, troca.envio, troca.id,
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Nota Fiscal enviada com sucesso"), Cor::Verde);
    openQuerys("MonitoramentoRavex");
    d.notas.locate("id_nota_fiscal", nota);
    abrirItensNotaRavex(d.itensNota, nota);
    ctx.exibirLog(tr("Enviando Itens da Nota Fiscal"), Cor::Preto);
    enviarItensDaNota(idApi, true);
    return true;
}

bool ServicoRavex::enviarItensNotasFiscais(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    const QString item = QString::number(vSequencialItemNota);
    EnvioRavex envio;
    envio.marcadores = {
        {":id_viagem_monitoramento", d.notas.field("id_viagem_monitoramento").toString()},
        {":id_integracao_monitoramento_nota", d.notas.field("id_monitoramento_nota").toString()},
        {":id_entrega_monitoramento", d.notas.field("numeropedido").toString()}};
    envio.corpo = corpo(corpoItemNota(d.itensNota));
    envio.pendente = "Envio Itens da Nota Fiscal Pendente";
    envio.falha = tr("Atenção! Falha no Envio de Itens da Nota Fiscal - ");
    envio.naRecusa = Reacao::RespostaEmVermelho;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!troca.sucesso && !troca.resposta.falhou())
        return falhaRavex(envio, troca, true, troca.resposta.texto);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::ItemNota, vSequencialItemNota, troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Envio Itens da Nota Fiscal Concluído",
                                    troca.resposta.texto, troca.envio, item,
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Itens da Nota Fiscal enviado com sucesso..."), Cor::Verde);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "Cancela".

bool ServicoRavex::cancelarViagemFaturada(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    openQuerys("MonitoramentoRavex");
    if (d.viagem.isEmpty())
        throw shell::Erro(
            tr("Atenção, romaneio %1 sem viagem faturada para cancelar.").arg(ctx.chave()));
    // A refusal or a failed exchange ends the action with its line and its record; the trip's
    // ids stay.
    EnvioRavex envio;
    envio.inicio = tr("Cancelando Viagem Faturada");
    envio.metodo = "PUT";
    envio.marcadores = {
        {":id_viagem_monitoramento", d.viagem.field("id_monitoramento").toString()}};
    envio.corpo = corpo(Json{{"motivoId", 20020}});
    envio.pendente = "Cancelamento Viagem Faturada Pendente";
    envio.falha = tr("Atenção! Falha no Cancelamento da Viagem Faturada - ");
    envio.verifique = tr(", verique no console de integração");
    envio.exigeId = false;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            limparIdsViagemRavex(ctx.vSequencialRomaneio);
            ctx.gravarLogIntegracao(recurso, 0, "Cancelamento Viagem Faturada Concluído",
                                    troca.resposta.texto, troca.envio, {},
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Viagem Faturada cancelada com sucesso"), Cor::Verde);
    return true;
}

} // namespace monitoring
