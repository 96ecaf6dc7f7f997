// The Trafegus service operations: the vehicle, the driver, an assistant and the carrier looked
// up by plate or document and created when absent, the trip inserted (state 1), effected
// (state 2) or cancelled (state 3).
#include "db/Dataset.h"
#include "monitoring/ConsultasMonitoramento.h"
#include "monitoring/ConsultasTrafegus.h"
#include "monitoring/LogIntegracao.h"
#include "monitoring/MonitoramentoViagens.h"
#include "monitoring/Textos.h"
#include "monitoring/ViagemTrafegus.h"
#include "shell/Erro.h"
#include "text/TextUtils.h"

#include <QDateTime>
#include <QUrl>

namespace monitoring {

namespace {

// Kept in the source language and passed through tr at each use, since a constant set up at
// start-up would be fixed before a translation could apply.
const char* const kVerifique = ", verique no console de integração";

// The answer's `error` member is absent or a list.
bool erroEmLista(const RespostaServico& resposta) {
    // An answer that is not an object also gives true, so the callers test resposta.objeto
    // separately. {"error":[]} gives true, while {"error":"x"} and {"error":null} give false and
    // are treated as a failed exchange by the callers that ask for a list.
    return !resposta.objeto || !resposta.objeto->contains("error") ||
           resposta.objeto->at("error").is_array();
}

// What a refusal shows: the error list's JSON text, the error member's text, or the answer.
QString textoDoErro(const RespostaServico& resposta) {
    // For {"error":["x"]} the text shown is the list as JSON, ["x"]; for {"error":"x"} it is the
    // member's text; without the member the whole answer is shown.
    if (!resposta.objeto || !resposta.objeto->contains("error"))
        return resposta.texto;
    const Json& erro = resposta.objeto->at("error");
    if (erro.is_array())
        return QString::fromStdString(erro.dump());
    return getCamposJsonString(resposta.texto, "error");
}

// An absent member and a blank one both come back as an empty text, which the callers take as "no
// code": not found in a look-up, refused in a creation.
QString membro(const RespostaServico& resposta, const char* nome) {
    if (!resposta.objeto || !resposta.objeto->contains(nome))
        return {};
    return textoDoValor(resposta.objeto->at(nome)).trimmed();
}

// The whole text must be an integer: "123" passes, "12a" and an empty text throw. The callers run
// this inside a try block that turns the exception into the action's failure line, so a bad code
// is not stored as 0.
qint64 codigoTrafegus(const QString& codigo) {
    bool ok = false;
    const qint64 valor = codigo.toLongLong(&ok);
    if (!ok)
        throw shell::Erro(tr("Código Trafegus inválido: ") + codigo);
    return valor;
}

// An empty result is how ajudanteComDocumento and BuscarTransportador recognise a person or
// carrier without a document.
QString documento(const QVariant& valor) {
    return shell::SomenteNumeros(valor.toString());
}

// A null or non-numeric value becomes "0" and not an empty text, so a log key or an address marker
// built from it is never blank.
QString numeroDe(const QVariant& valor) {
    return QString::number(valor.toLongLong());
}

} // namespace

void MonitoramentoViagens::abrirDadosTrafegus() {
    abrirAjudantesRomaneio(*ajudantes_, vCodigoEmpresa, vSequencialRomaneio);
    abrirViagemTrafegus(*viagemTrafegus_, vCodigoEmpresa, vSequencialRomaneio);
}

// Gives 1 or 2 for the assistant to send, or -1 for none. The first one with a document wins: with
// both filled in the result is 1, and the second is used only when the first has no document.
// possui_entregador must be 1, otherwise the documents are not even looked at.
int MonitoramentoViagens::ajudanteComDocumento() const {
    if (ajudantes_->isEmpty() || ajudantes_->value(0, "possui_entregador").toInt() != 1)
        return -1;
    if (!documento(ajudantes_->value(0, "cpf_cnpj_entregador")).isEmpty())
        return 1;
    if (!documento(ajudantes_->value(0, "cpf_cnpj_entregador2")).isEmpty())
        return 2;
    return -1;
}

RespostaServico MonitoramentoViagens::trocarTrafegus(const QString& endereco,
                                                     const QByteArray& metodo,
                                                     const QByteArray& corpo) {
    // The exchanges with Trafegus in this file pass through here, so the trafegus mark on the
    // request is set in one place and cannot be forgotten by a new operation.
    RequisicaoServico requisicao{endereco, metodo, corpo};
    requisicao.trafegus = true;
    return cliente_.executar(requisicao);
}

// ---------------------------------------------------------------------------------------------
// The frame.

QString MonitoramentoViagens::buscarTrafegus(int idApi, const QString& recurso,
                                             const BuscaTrafegus& busca) {
    // The shared look-up: it ends the action on a failed exchange and otherwise returns the
    // record's code, with an empty text meaning that Trafegus does not know the record. The
    // callers answer an empty code with a creation.
    exibirLog(tr(busca.inicio), Cor::Preto);
    // enderecoRecurso_ is read after this call, which is made for the resource in hand; an earlier
    // read could give the address of the previous step.
    exigirRecurso(idApi, recurso);
    // The value becomes part of the address, so reserved characters are encoded: "AB 12" is sent
    // as AB%2012, and a slash cannot add a path segment.
    const QString endereco =
        enderecoRecurso_ + QString::fromLatin1(QUrl::toPercentEncoding(busca.valor));
    const RespostaServico resposta = trocarTrafegus(endereco, "GET", "{}");
    // An error list is accepted as a normal answer, because that is how an unknown record can come
    // back; an error in another form is a failure. falhar ends the action, so the lines after it
    // deal with a usable answer.
    if (resposta.falhou() || !resposta.objeto || !erroEmLista(resposta))
        falhar(resposta.statusCode, endereco, busca.identificador,
               tr(busca.falha) + resposta.textoOuFalha());
    // gravarAchadoTrafegus later reports this status if the code found cannot be stored, so it
    // must be set before returning.
    vStatusCode = resposta.statusCode;
    gravarLogIntegracao(recurso, 2, busca.identificador, resposta.texto, endereco, busca.chave,
                        resposta.statusCode, idApi);
    return membro(resposta, "codigo");
}

bool MonitoramentoViagens::enviarTrafegus(int idApi, const QString& recurso,
                                          const CriacaoTrafegus& criacao) {
    // The shared creation: false means Trafegus answered without a code. The look-ups that call it
    // do not use that result and return true, so a refusal stops the chain only through vErro, set
    // when recusaEncerra asks for it.
    exibirLog(tr(criacao.inicio), Cor::Preto);
    exigirRecurso(idApi, recurso);
    // The object is wrapped as the single element of a named list: with lista "veiculo" the body
    // reads {"veiculo":[{...}]}. The same text is kept for the log record.
    const QByteArray corpo = "{\"" + QByteArray(criacao.lista) + "\":[" +
                             QByteArray::fromStdString(criacao.objeto.dump()) + "]}";
    const QString envio = QString::fromUtf8(corpo);
    const RespostaServico resposta = trocarTrafegus(enderecoRecurso_, "POST", corpo);
    const QString falhaTexto = tr(criacao.falha);
    // Whether an error outside a list is a failure depends on the creation. With erroEmLista false
    // such an answer goes on to the code test, where it counts as a refusal if no code came with
    // it.
    if (resposta.falhou() || !resposta.objeto || (criacao.erroEmLista && !erroEmLista(resposta)))
        falhar(resposta.statusCode, envio, criacao.identificador,
               falhaTexto + resposta.textoOuFalha());
    const QString codigo = membro(resposta, criacao.membroCodigo);
    // The code decides success, not the HTTP status: an answer that arrives in good order but
    // carries no code is a refusal.
    if (codigo.isEmpty()) {
        exibirLog(tr("Falha! ") + textoDoErro(resposta), Cor::Vermelho);
        if (criacao.recusaEncerra)
            vErro = true;
        // Recorded with kStatusFalha instead of the status received, so that a refusal delivered
        // with a success status is not logged as a success.
        gravarLogIntegracao(recurso, 0, criacao.identificador, resposta.texto, envio,
                            criacao.chaveRecusa, kStatusFalha, idApi);
        return false;
    }
    // By now the record exists at Trafegus. If its code is invalid or cannot be written here, the
    // action ends with the failure line, and the success line below is not reached.
    try {
        vStatusCode = resposta.statusCode;
        // guardar may be empty, as for the carrier; the code is then neither converted nor stored.
        if (criacao.guardar)
            criacao.guardar(codigoTrafegus(codigo));
        gravarLogIntegracao(recurso, 0, criacao.identificador, resposta.texto, envio, criacao.chave,
                            resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        falhar(resposta.statusCode, envio, criacao.identificador,
               falhaTexto + QString::fromUtf8(erro.what()));
    }
    exibirLog(tr(criacao.sucesso), Cor::Verde);
    return true;
}

bool MonitoramentoViagens::mudarViagemTrafegus(int idApi, const QString& recurso,
                                               const MudancaTrafegus& mudanca) {
    // The shared change of state of a trip already inserted, used for effecting and for
    // cancelling. The new state is stored here after Trafegus has confirmed the change.
    exibirLog(tr(mudanca.inicio), Cor::Preto);
    // Read again because InserirViagem may have written id_viagem_trafegus a moment ago in the
    // same action; the row opened by an earlier step would not show it.
    abrirRomaneio();
    exigirRecurso(idApi, recurso);
    if (const QString falta = faltaNoRomaneio(); !falta.isEmpty())
        throw shell::Erro(falta);
    const QString viagem = numeroDe(romaneio_->value(0, "id_viagem_trafegus"));
    // replace works in place, so it runs on a copy and enderecoRecurso_ keeps its :id_viagem
    // marker.
    const QString endereco = QString(enderecoRecurso_).replace(":id_viagem", viagem);
    const QByteArray corpo =
        " {\"status_viagem\": {\"id_novo_status\": " + QByteArray::number(mudanca.novoStatus) +
        "}}";
    const RespostaServico resposta = trocarTrafegus(endereco, "PUT", corpo);
    const QString pendente = mudanca.identificador + " Pendente";
    // One exit for a failed exchange and for a failed write. With abortar the action ends in
    // falhar; without it the status, the sent text and the identifier are left in the members, the
    // line is shown in red and the caller gets false.
    const auto falha = [&](const QString& texto) {
        const QString linha = tr(mudanca.falha) + texto + tr(kVerifique);
        if (mudanca.abortar)
            falhar(resposta.statusCode, "{}", pendente, linha);
        vStatusCode = resposta.statusCode;
        vJsonEnvio = "{}";
        vIdentificador = pendente;
        exibirLog(linha, Cor::Vermelho);
        return false;
    };
    if (resposta.falhou())
        return falha(resposta.textoOuFalha());
    vStatusCode = resposta.statusCode;
    // Only 201 confirms the change; another status, even 200, is shown as a refusal. The stored
    // state then stays as it was, yet the result is true because the exchange itself took place.
    if (resposta.statusCode != 201) {
        exibirLog(resposta.texto, Cor::Vermelho);
        if (mudanca.registraRecusa)
            gravarLogIntegracao(recurso, 0, mudanca.identificador, resposta.texto, "{}", chave(),
                                resposta.statusCode, idApi);
        return true;
    }
    try {
        // Trafegus has already changed the trip at this point, so an error while writing the state
        // or the log is reported as a failure and not passed over.
        gravarEstado(mudanca.estado);
        gravarLogIntegracao(recurso, 0, mudanca.identificador, resposta.texto, "{}", chave(),
                            resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        return falha(QString::fromUtf8(erro.what()));
    }
    exibirLog(tr(mudanca.sucesso), Cor::Verde);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "Envia": each step only while the previous ones went through and no refusal ended the chain.

void MonitoramentoViagens::enviarViagemTrafegus(int idApi) {
    abrirDadosTrafegus();
    // A step must both return true and leave vErro unset, because a refused vehicle or driver
    // shows only in vErro: its look-up still returns true.
    const auto segue = [this](bool resultado) { return resultado && !vErro; };
    // The vehicle comes first also because its step opens the romaneio, whose row the driver's
    // step reads without opening it again.
    if (!segue(BuscarVeiculoTrafegus(idApi, "BuscarVeiculo")) ||
        !segue(BuscarMotorista(idApi, "BuscarMotorista")))
        return;
    // Without an assistant who has a document the step is skipped and the chain goes on.
    // BuscarAjudante counts on this test, as it builds its column names from the same number.
    if (ajudanteComDocumento() > 0 && !segue(BuscarAjudante(idApi, "BuscarAjudante")))
        return;
    if (!segue(BuscarTransportador(idApi, "BuscarTransportador")) ||
        !segue(InserirViagem(idApi, "InserirViagem")))
        return;
    // The last step; nothing depends on its result, so it is not examined.
    AtualizarViagem(idApi, "AtualizarViagem");
}

// ---------------------------------------------------------------------------------------------
// Look-ups and creations.

// A record found by a look-up: its code checked, the found line, then the code stored. An invalid
// code or a failed write ends the action with the failure line, and no found line before it.
void MonitoramentoViagens::gravarAchadoTrafegus(const QString& codigo, const LinhaLog& achado,
                                                const FalhaBusca& falha,
                                                const std::function<void(qint64)>& gravar) {
    try {
        const qint64 numero = codigoTrafegus(codigo);
        exibirLog(achado.texto, achado.cor);
        gravar(numero);
    } catch (const std::exception& erro) {
        // The status is the one buscarTrafegus left in vStatusCode, so this method must be called
        // right after the look-up, with no other exchange in between.
        falhar(vStatusCode, falha.envio, falha.identificador,
               falha.linha + QString::fromUtf8(erro.what()));
    }
}

bool MonitoramentoViagens::BuscarVeiculoTrafegus(int idApi, const QString& recurso) {
    abrirRomaneio();
    if (const QString falta = faltaNoRomaneio(); !falta.isEmpty())
        throw shell::Erro(falta);
    // The plate is the search key at Trafegus, while codigo_veiculo, read further down, is the key
    // under which the code is stored here.
    const QString placa = romaneio_->value(0, "placa_veiculo").toString();
    const QString codigo =
        buscarTrafegus(idApi, recurso,
                       {"Buscando veículo", placa, "BuscarVeiculo Placa: " + placa, chave(),
                        "Atenção! Falha na Busca de Veículo - "});
    if (codigo.isEmpty()) {
        exibirLog(tr("Veículo não encontrado, iniciando inclusão do veículo"), Cor::Preto);
        // The result is dropped on purpose of the chain's design: a refused vehicle sets vErro,
        // and that is what enviarViagemTrafegus checks after the true below.
        EnviarVeiculoTrafegus(idApi, "EnviarVeiculo");
        return true;
    }
    const qint64 veiculo = romaneio_->value(0, "codigo_veiculo").toLongLong();
    gravarAchadoTrafegus(
        codigo, {tr("Veículo encontrado, iniciando atualização do veículo"), Cor::Verde},
        {placa, "BuscarVeiculo Placa: " + placa, tr("Atenção! Falha na Busca de Veículo - ")},
        [veiculo](qint64 numero) { gravarVeiculoTrafegus(veiculo, numero); });
    return true;
}

bool MonitoramentoViagens::EnviarVeiculoTrafegus(int idApi, const QString& recurso) {
    // Reads the row of the romaneio that BuscarVeiculoTrafegus opened and checked, so it must be
    // called after it.
    const QString placa = romaneio_->value(0, "placa_veiculo").toString();
    Json veiculo = Json::object();
    veiculo["placa"] = placa.toStdString();
    veiculo["tipo_veiculo"] = romaneio_->value(0, "tipo_rodado").toString().toStdString();
    const qint64 codigoVeiculo = romaneio_->value(0, "codigo_veiculo").toLongLong();
    // The values are positional and must follow the order of CriacaoTrafegus. Both flags are true
    // here: an error outside a list is a failure, and a refusal ends the chain.
    return enviarTrafegus(
        idApi, recurso,
        {"Enviando veículo", "veiculo", veiculo, "codigo_veiculo", "EnviarVeiculo Placa: " + placa,
         chave(), "Romaneio: " + chave(), "Atenção! Falha no Envio de Veículo - ", true, true,
         [codigoVeiculo](qint64 codigo) { gravarVeiculoTrafegus(codigoVeiculo, codigo); },
         "Veículo enviado com sucesso!"});
}

bool MonitoramentoViagens::BuscarMotorista(int idApi, const QString& recurso) {
    const QString identificador = "BuscarMotorista Romaneio: " + chave();
    // The entity's number serves as the log key in text form and, converted back, as the key under
    // which the driver's code is stored.
    const QString entidade = numeroDe(romaneio_->value(0, "id_entidade_motorista"));
    const QString codigo =
        buscarTrafegus(idApi, recurso,
                       {"Buscando motorista", documento(romaneio_->value(0, "cpf_cnpj_motorista")),
                        identificador, entidade, "Atenção! Falha na Busca de Motorista - "});
    if (codigo.isEmpty()) {
        exibirLog(tr("Motorista não encontrado, iniciando inclusão do motorista"), Cor::Preto);
        // As with the vehicle, a refusal reaches the chain through vErro and not through the
        // result.
        EnviarMotorista(idApi, "EnviarMotorista");
        return true;
    }
    gravarAchadoTrafegus(
        codigo, {tr("Motorista encontrado, iniciando atualização do motorista"), Cor::Verde},
        {{}, identificador, tr("Atenção! Falha na Busca de Motorista - ")},
        [entidade](qint64 numero) { gravarFuncionarioTrafegus(entidade.toLongLong(), numero); });
    return true;
}

// The driver's data comes from the open romaneio row, the same one the look-up used, so the
// document searched and the document created agree.
bool MonitoramentoViagens::EnviarMotorista(int idApi, const QString& recurso) {
    Json motorista = Json::object();
    motorista["cpf_motorista"] = documento(romaneio_->value(0, "cpf_cnpj_motorista")).toStdString();
    motorista["nome"] = romaneio_->value(0, "nome").toString().trimmed().toStdString();
    const QString entidade = numeroDe(romaneio_->value(0, "id_entidade_motorista"));
    return enviarTrafegus(
        idApi, recurso,
        {"Enviando Motorista", "motorista", motorista, "codigo_motorista",
         "EnviarMotorista Romaneio: " + chave(), entidade, entidade,
         "Atenção! Falha no Envio do Motorista - ", true, true,
         [entidade](qint64 codigo) { gravarFuncionarioTrafegus(entidade.toLongLong(), codigo); },
         "Motorista enviado com sucesso!"});
}

namespace {

// The columns of the assistant sent to Trafegus (first or second).
QString colunaAjudante(const char* coluna, int qual) {
    // With "cpf_cnpj_entregador" the second assistant gives cpf_cnpj_entregador2; for another
    // number the name stays unchanged.
    return QString::fromLatin1(coluna) + (qual == 2 ? "2" : "");
}

} // namespace

bool MonitoramentoViagens::BuscarAjudante(int idApi, const QString& recurso) {
    // Expected to be 1 or 2, as checked by the caller. With -1 the first assistant's columns would
    // be read, although no document was found there.
    const int qual = ajudanteComDocumento();
    const QString identificador = "BuscarAjudante Romaneio:" + chave();
    const QString entidade =
        numeroDe(ajudantes_->value(0, colunaAjudante("id_entidade_entregador", qual)));
    const QString codigo = buscarTrafegus(
        idApi, recurso,
        {"Buscando Ajudante",
         documento(ajudantes_->value(0, colunaAjudante("cpf_cnpj_entregador", qual))),
         identificador, entidade, "Atenção! Falha na Busca do Ajudante - "});
    if (codigo.isEmpty()) {
        exibirLog(tr("Ajudante não encontrado, iniciando inclusão do ajudante"), Cor::Verde);
        // Whether or not Trafegus accepts the assistant, the trip goes on: this creation does not
        // set vErro on a refusal. A failed exchange still ends the action.
        EnviarAjudante(idApi, "EnviarAjudante");
        return true;
    }
    gravarAchadoTrafegus(
        codigo, {tr("Ajudante encontrado, iniciando atualização do ajudante"), Cor::Preto},
        {{}, identificador, tr("Atenção! Falha na Busca do Ajudante - ")},
        [entidade](qint64 numero) { gravarFuncionarioTrafegus(entidade.toLongLong(), numero); });
    return true;
}

bool MonitoramentoViagens::EnviarAjudante(int idApi, const QString& recurso) {
    // Worked out again instead of being passed in; it matches the choice made by BuscarAjudante
    // because ajudantes_ is not reopened between the two.
    const int qual = ajudanteComDocumento();
    Json ajudante = Json::object();
    ajudante["cpf_ajudante"] =
        documento(ajudantes_->value(0, colunaAjudante("cpf_cnpj_entregador", qual))).toStdString();
    ajudante["nome"] = ajudantes_->value(0, colunaAjudante("entregador_nome", qual))
                           .toString()
                           .trimmed()
                           .toStdString();
    const QString entidade =
        numeroDe(ajudantes_->value(0, colunaAjudante("id_entidade_entregador", qual)));
    // A refused assistant does not end the trip's chain.
    return enviarTrafegus(
        idApi, recurso,
        {"Enviando ajudante", "ajudante", ajudante, "codigo_embarcador",
         "EnviarAjudante Romaneio: " + chave(), entidade, entidade,
         "Atenção! Falha no Envio do Ajudante - ", false, false,
         [entidade](qint64 codigo) { gravarFuncionarioTrafegus(entidade.toLongLong(), codigo); },
         "Ajudante enviado com sucesso!"});
}

bool MonitoramentoViagens::BuscarTransportador(int idApi, const QString& recurso) {
    // Opened again here, so the carrier's data used by this step and by EnviarTransportador is
    // current even if the earlier steps took a while.
    abrirViagemTrafegus(*viagemTrafegus_, vCodigoEmpresa, vSequencialRomaneio);
    const QString documentoTransportador =
        viagemTrafegus_->isEmpty()
            ? QString()
            : documento(viagemTrafegus_->value(0, "documento_transportador"));
    // Without a carrier's document there is nothing to look up.
    if (documentoTransportador.isEmpty())
        return true;
    const QString codigo =
        buscarTrafegus(idApi, recurso,
                       {"Buscando Transportador", documentoTransportador,
                        "BuscarTransportador Romaneio: " + chave(), documentoTransportador,
                        "Atenção! Falha na Busca do Transportador - "});
    // A carrier that is found needs no further work: its code is not stored, unlike those of the
    // vehicle, the driver and the assistant.
    if (!codigo.isEmpty()) {
        exibirLog(tr("Transportador encontrado"), Cor::Verde);
        return true;
    }
    exibirLog(tr("Transportador não encontrado, iniciando inclusão do transportador"), Cor::Verde);
    EnviarTransportador(idApi, "EnviarTransportador");
    return true;
}

bool MonitoramentoViagens::EnviarTransportador(int idApi, const QString& recurso) {
    // Row 0 is read without a test for an empty dataset; BuscarTransportador gets here only after
    // finding a document in that row.
    const QString documentoTransportador =
        documento(viagemTrafegus_->value(0, "documento_transportador"));
    const std::string razaoSocial =
        viagemTrafegus_->value(0, "razao_social").toString().trimmed().toStdString();
    Json transportador = Json::object();
    transportador["documento_transportador"] = documentoTransportador.toStdString();
    transportador["tipo_pessoa"] = "pjur";
    // The same trimmed name fills both nome and razao_social. The creation is then sent with a
    // null guardar, so the carrier's new code is not kept.
    transportador["nome"] = razaoSocial;
    transportador["razao_social"] = razaoSocial;
    return enviarTrafegus(idApi, recurso,
                          {"Enviando Transportador", "transportador", transportador,
                           "codigo_transportador", "EnviarTransportador Romaneio: " + chave(),
                           documentoTransportador, documentoTransportador,
                           "Atenção! Falha no Envio do Transportador - ", false, true, nullptr,
                           "Transportador enviado com sucesso!"});
}

// ---------------------------------------------------------------------------------------------
// The trip.

bool MonitoramentoViagens::InserirViagem(int idApi, const QString& recurso) {
    // The trip has its own sequence instead of using enviarTrafegus, since its body comes complete
    // from corpoViagemTrafegus and is not wrapped as a one-element list.
    exibirLog(tr("Enviando Viagem"), Cor::Preto);
    exigirRecurso(idApi, recurso);
    abrirRomaneio();
    abrirDadosTrafegus();
    const QString identificador = "InserirViagem Romaneio: " + chave();
    // A romaneio without a row gives an empty polyline, so that row 0 of an empty dataset is not
    // read.
    const QString polyline =
        romaneio_->isEmpty() ? QString() : romaneio_->value(0, "polyline_roteirizador").toString();
    // The body is built with the current time at the moment of sending and indented by two spaces;
    // the log record keeps this same text.
    const QByteArray corpo =
        QByteArray::fromStdString(corpoViagemTrafegus(vCodigoEmpresa, vSequencialRomaneio, polyline,
                                                      QDateTime::currentDateTime())
                                      .dump(2));
    const QString envio = QString::fromUtf8(corpo);
    const RespostaServico resposta = trocarTrafegus(enderecoRecurso_, "POST", corpo);
    const QString falhaTexto = tr("Atenção! Falha no Envio de Viagem - ");
    if (resposta.falhou() || !resposta.objeto || !erroEmLista(resposta))
        falhar(resposta.statusCode, envio, identificador,
               falhaTexto + resposta.textoOuFalha() + tr(kVerifique));
    const QString codigo = membro(resposta, "cod_viagem");
    if (codigo.isEmpty()) {
        exibirLog(textoDoErro(resposta), Cor::Vermelho);
        // Set along with the false result, so the chain stops and AtualizarViagem does not try to
        // effect a trip that was not created.
        vErro = true;
        gravarLogIntegracao(recurso, 0, identificador, resposta.texto, envio, chave(), kStatusFalha,
                            idApi);
        return false;
    }
    try {
        vStatusCode = resposta.statusCode;
        // This write must be complete before AtualizarViagem runs, because that step reads the
        // trip's number back from the romaneio to build its address.
        gravarViagemTrafegus(vSequencialRomaneio, codigoTrafegus(codigo));
        gravarLogIntegracao(recurso, 0, identificador, resposta.texto, envio, chave(),
                            resposta.statusCode, idApi);
    } catch (const std::exception& erro) {
        falhar(resposta.statusCode, envio, identificador,
               falhaTexto + QString::fromUtf8(erro.what()) + tr(kVerifique));
    }
    exibirLog(tr("Viagem enviado com sucesso!"), Cor::Verde);
    return true;
}

bool MonitoramentoViagens::AtualizarViagem(int idApi, const QString& recurso) {
    // Sends id_novo_status 1 and, once confirmed, stores state 2 here; the two numberings differ.
    // Both flags are true: a failure ends the action, and a refusal is also written to the log.
    return mudarViagemTrafegus(idApi, recurso,
                               {"Efetivando Viagem", 1, 2, "Viagem Efetivada com sucesso!",
                                "Efetivando viagem", "Atenção! Falha na efetivação da viagem - ",
                                true, true});
}

bool MonitoramentoViagens::CancelarViagem(int idApi, const QString& recurso) {
    // Sends id_novo_status 2 and stores state 3 once confirmed. Both flags are false: a failure is
    // shown and returned as false without ending the action, and a refusal is shown in red without
    // a log record from this step.
    return mudarViagemTrafegus(idApi, recurso,
                               {"CancelarViagem", 2, 3, "Viagem Cancelada com sucesso!",
                                "Cancelamento viagem",
                                "Atenção! Falha no cancelamento da viagem - ", false, false});
}

} // namespace monitoring
