// The vehicle, the driver, an assistant and the carrier looked up by plate or document and
// created when absent, their Trafegus codes kept on the host's records.
#include "monitoring/trafegus/ServicoTrafegus.h"

#include "monitoring/LogIntegracao.h"
#include "monitoring/Textos.h"
#include "monitoring/trafegus/ConsultasTrafegus.h"
#include "monitoring/trafegus/RespostaTrafegus.h"
#include "shell/Erro.h"

namespace monitoring {

// ---------------------------------------------------------------------------------------------
// Look-ups and creations.

// A record found by a look-up: its code checked, the found line, then the code stored. An invalid
// code or a failed write ends the action with the failure line, and no found line before it.
void ServicoTrafegus::gravarAchadoTrafegus(const QString& codigo, const LinhaLog& achado,
                                           const FalhaBusca& falha,
                                           const std::function<void(qint64)>& gravar) {
    try {
        const qint64 numero = codigoTrafegus(codigo);
        ctx.exibirLog(achado.texto, achado.cor);
        gravar(numero);
    } catch (const std::exception& erro) {
        ctx.falhar(ctx.vStatusCode, falha.envio, falha.identificador,
                   falha.linha + QString::fromUtf8(erro.what()));
    }
}

bool ServicoTrafegus::BuscarVeiculoTrafegus(int idApi, const QString& recurso) {
    ctx.abrirRomaneio();
    if (const QString falta = ctx.faltaNoRomaneio(); !falta.isEmpty())
        throw shell::Erro(falta);
    const QString placa = ctx.Q_Romaneio()->value(0, "placa_veiculo").toString();
    const QString codigo =
        buscarTrafegus(idApi, recurso,
                       {"Buscando veículo", placa, "BuscarVeiculo Placa: " + placa, ctx.chave(),
                        "Atenção! Falha na Busca de Veículo - "});
    if (codigo.isEmpty()) {
        ctx.exibirLog(tr("Veículo não encontrado, iniciando inclusão do veículo"), Cor::Preto);
        EnviarVeiculoTrafegus(idApi, "EnviarVeiculo");
        return true;
    }
    const qint64 veiculo = ctx.Q_Romaneio()->value(0, "codigo_veiculo").toLongLong();
    gravarAchadoTrafegus(
        codigo, {tr("Veículo encontrado, iniciando atualização do veículo"), Cor::Verde},
        {placa, "BuscarVeiculo Placa: " + placa, tr("Atenção! Falha na Busca de Veículo - ")},
        [veiculo](qint64 numero) { gravarVeiculoTrafegus(veiculo, numero); });
    return true;
}

bool ServicoTrafegus::EnviarVeiculoTrafegus(int idApi, const QString& recurso) {
    const QString placa = ctx.Q_Romaneio()->value(0, "placa_veiculo").toString();
    Json veiculo = Json::object();
    veiculo["placa"] = placa.toStdString();
    veiculo["tipo_veiculo"] = ctx.Q_Romaneio()->value(0, "tipo_rodado").toString().toStdString();
    const qint64 codigoVeiculo = ctx.Q_Romaneio()->value(0, "codigo_veiculo").toLongLong();
    return enviarTrafegus(
        idApi, recurso,
        {"Enviando veículo", "veiculo", veiculo, "codigo_veiculo", "EnviarVeiculo Placa: " + placa,
         ctx.chave(), "Romaneio: " + ctx.chave(), "Atenção! Falha no Envio de Veículo - ", true,
         true, [codigoVeiculo](qint64 codigo) { gravarVeiculoTrafegus(codigoVeiculo, codigo); },
         "Veículo enviado com sucesso!"});
}

bool ServicoTrafegus::BuscarMotorista(int idApi, const QString& recurso) {
    const QString identificador = "BuscarMotorista Romaneio: " + ctx.chave();
    const QString entidade = numeroTrafegus(ctx.Q_Romaneio()->value(0, "id_entidade_motorista"));
    const QString codigo = buscarTrafegus(
        idApi, recurso,
        {"Buscando motorista", documentoTrafegus(ctx.Q_Romaneio()->value(0, "cpf_cnpj_motorista")),
         identificador, entidade, "Atenção! Falha na Busca de Motorista - "});
    if (codigo.isEmpty()) {
        ctx.exibirLog(tr("Motorista não encontrado, iniciando inclusão do motorista"), Cor::Preto);
        EnviarMotorista(idApi, "EnviarMotorista");
        return true;
    }
    gravarAchadoTrafegus(
        codigo, {tr("Motorista encontrado, iniciando atualização do motorista"), Cor::Verde},
        {{}, identificador, tr("Atenção! Falha na Busca de Motorista - ")},
        [entidade](qint64 numero) { gravarFuncionarioTrafegus(entidade.toLongLong(), numero); });
    return true;
}

bool ServicoTrafegus::EnviarMotorista(int idApi, const QString& recurso) {
    Json motorista = Json::object();
    motorista["cpf_motorista"] =
        documentoTrafegus(ctx.Q_Romaneio()->value(0, "cpf_cnpj_motorista")).toStdString();
    motorista["nome"] = ctx.Q_Romaneio()->value(0, "nome").toString().trimmed().toStdString();
    const QString entidade = numeroTrafegus(ctx.Q_Romaneio()->value(0, "id_entidade_motorista"));
    return enviarTrafegus(
        idApi, recurso,
        {"Enviando Motorista", "motorista", motorista, "codigo_motorista",
         "EnviarMotorista Romaneio: " + ctx.chave(), entidade, entidade,
         "Atenção! Falha no Envio do Motorista - ", true, true,
         [entidade](qint64 codigo) { gravarFuncionarioTrafegus(entidade.toLongLong(), codigo); },
         "Motorista enviado com sucesso!"});
}

namespace {

// The columns of the assistant sent to Trafegus (first or second).
QString colunaAjudante(const char* coluna, int qual) {
    return QString::fromLatin1(coluna) + (qual == 2 ? "2" : "");
}

} // namespace

bool ServicoTrafegus::BuscarAjudante(int idApi, const QString& recurso) {
    const int qual = ajudanteComDocumento();
    const QString identificador = "BuscarAjudante Romaneio:" + ctx.chave();
    const QString entidade =
        numeroTrafegus(ajudantes_.value(0, colunaAjudante("id_entidade_entregador", qual)));
    const QString codigo = buscarTrafegus(
        idApi, recurso,
        {"Buscando Ajudante",
         documentoTrafegus(ajudantes_.value(0, colunaAjudante("cpf_cnpj_entregador", qual))),
         identificador, entidade, "Atenção! Falha na Busca do Ajudante - "});
    if (codigo.isEmpty()) {
        ctx.exibirLog(tr("Ajudante não encontrado, iniciando inclusão do ajudante"), Cor::Verde);
        EnviarAjudante(idApi, "EnviarAjudante");
        return true;
    }
    gravarAchadoTrafegus(
        codigo, {tr("Ajudante encontrado, iniciando atualização do ajudante"), Cor::Preto},
        {{}, identificador, tr("Atenção! Falha na Busca do Ajudante - ")},
        [entidade](qint64 numero) { gravarFuncionarioTrafegus(entidade.toLongLong(), numero); });
    return true;
}

bool ServicoTrafegus::EnviarAjudante(int idApi, const QString& recurso) {
    const int qual = ajudanteComDocumento();
    Json ajudante = Json::object();
    ajudante["cpf_ajudante"] =
        documentoTrafegus(ajudantes_.value(0, colunaAjudante("cpf_cnpj_entregador", qual)))
            .toStdString();
    ajudante["nome"] = ajudantes_.value(0, colunaAjudante("entregador_nome", qual))
                           .toString()
                           .trimmed()
                           .toStdString();
    const QString entidade =
        numeroTrafegus(ajudantes_.value(0, colunaAjudante("id_entidade_entregador", qual)));
    // A refused assistant does not end the trip's chain.
    return enviarTrafegus(
        idApi, recurso,
        {"Enviando ajudante", "ajudante", ajudante, "codigo_embarcador",
         "EnviarAjudante Romaneio: " + ctx.chave(), entidade, entidade,
         "Atenção! Falha no Envio do Ajudante - ", false, false,
         [entidade](qint64 codigo) { gravarFuncionarioTrafegus(entidade.toLongLong(), codigo); },
         "Ajudante enviado com sucesso!"});
}

bool ServicoTrafegus::BuscarTransportador(int idApi, const QString& recurso) {
    abrirViagemTrafegus(viagem_, ctx.vCodigoEmpresa, ctx.vSequencialRomaneio);
    const QString documentoTransportador =
        viagem_.isEmpty() ? QString()
                          : documentoTrafegus(viagem_.value(0, "documento_transportador"));
    // Without a carrier's document there is nothing to look up.
    if (documentoTransportador.isEmpty())
        return true;
    const QString codigo =
        buscarTrafegus(idApi, recurso,
                       {"Buscando Transportador", documentoTransportador,
                        "BuscarTransportador Romaneio: " + ctx.chave(), documentoTransportador,
                        "Atenção! Falha na Busca do Transportador - "});
    if (!codigo.isEmpty()) {
        ctx.exibirLog(tr("Transportador encontrado"), Cor::Verde);
        return true;
    }
    ctx.exibirLog(tr("Transportador não encontrado, iniciando inclusão do transportador"),
                  Cor::Verde);
    EnviarTransportador(idApi, "EnviarTransportador");
    return true;
}

bool ServicoTrafegus::EnviarTransportador(int idApi, const QString& recurso) {
    const QString documentoTransportador =
        documentoTrafegus(viagem_.value(0, "documento_transportador"));
    const std::string razaoSocial =
        viagem_.value(0, "razao_social").toString().trimmed().toStdString();
    Json transportador = Json::object();
    transportador["documento_transportador"] = documentoTransportador.toStdString();
    transportador["tipo_pessoa"] = "pjur";
    transportador["nome"] = razaoSocial;
    transportador["razao_social"] = razaoSocial;
    return enviarTrafegus(idApi, recurso,
                          {"Enviando Transportador", "transportador", transportador,
                           "codigo_transportador", "EnviarTransportador Romaneio: " + ctx.chave(),
                           documentoTransportador, documentoTransportador,
                           "Atenção! Falha no Envio do Transportador - ", false, true, nullptr,
                           "Transportador enviado com sucesso!"});
}

} // namespace monitoring
