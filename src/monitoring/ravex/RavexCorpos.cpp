// The Ravex request bodies, member by member in the order Ravex reads them.
#include "monitoring/CamposJson.h"
#include "monitoring/ravex/Ravex.h"
#include "text/Formato.h"

namespace monitoring {

bool sucessoRavex(const RespostaServico& resposta) {
    return !resposta.falhou() && resposta.statusCode == 200 &&
           getCamposJsonString(resposta.texto, "success") == "true";
}

std::string textoRavex(const QVariant& valor) {
    if (valor.isNull())
        return {};
    return shell::formatValue(valor).toStdString();
}

std::string pontoRavex(const QVariant& valor) {
    return QString::fromStdString(textoRavex(valor)).replace(',', '.').toStdString();
}

std::string dataRavex(const QDateTime& valor) {
    if (!valor.isValid())
        return {};
    return (valor.toString("yyyy-MM-ddTHH:mm:ss.zzz") + "Z").toStdString();
}

namespace {

std::string campo(const db::Dataset& d, const char* nome) {
    return textoRavex(d.field(nome));
}

std::string ponto(const db::Dataset& d, const char* nome) {
    return pontoRavex(d.field(nome));
}

// A date column as the dataset holds it: a date and time, a date, or the stored text.
std::string data(const db::Dataset& d, const char* nome) {
    const QVariant valor = d.field(nome);
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate)
        return dataRavex(valor.toDate().startOfDay());
    if (valor.typeId() == QMetaType::QDateTime)
        return dataRavex(valor.toDateTime());
    const QString texto = valor.toString().trimmed();
    QDateTime momento = QDateTime::fromString(texto, "yyyy-MM-dd HH:mm:ss");
    if (!momento.isValid())
        momento = QDateTime::fromString(texto, Qt::ISODate);
    if (!momento.isValid())
        momento = QDate::fromString(texto, Qt::ISODate).startOfDay();
    return dataRavex(momento);
}

} // namespace

Json corpoPontoReferencia(const db::Dataset& p) {
    Json j = Json::object();
    j["codigo"] = campo(p, "codigo_cliente");
    j["tipoPessoa"] = "F";
    j["cnPjCpf"] = campo(p, "cgc");
    j["numeroIdentificacao"] = campo(p, "inscricao_estadual");
    j["nome"] = campo(p, "razao_social");
    j["telefone"] = campo(p, "telefone");
    j["email"] = campo(p, "e_mail");
    j["contato"] = campo(p, "e_mail");
    j["endereco"] = campo(p, "endereco");
    j["complemento"] = "";
    j["bairro"] = campo(p, "bairro");
    j["cep"] = campo(p, "cep");
    j["latitude"] = "0";
    j["longitude"] = "0";
    j["grupoReferenciaId"] = campo(p, "gruporeferenciaid");
    return j;
}

Json corpoProduto(const db::Dataset& i) {
    Json j = Json::object();
    j["codigo"] = campo(i, "codigo_produto");
    j["descricao"] = campo(i, "descricao");
    j["unidade"] = campo(i, "unidade_medida_indea");
    j["pesoLiquido"] = campo(i, "peso_liquido");
    j["pesoBruto"] = campo(i, "peso_bruto");
    return j;
}

Json corpoPedido(const db::Dataset& p, const db::Dataset& peso, const QVariant& unidadeId) {
    // The first product's gross weight, as Q_Peso's mask writes it: two decimals, rounded as
    // the decimal it reads as (2.005 is "2.01"), and a point.
    std::string pesoBruto;
    if (!peso.isEmpty()) {
        const shell::DecimalSeparatorGuard ponto(u'.');
        pesoBruto =
            shell::formatFloat("0.00", peso.value(0, "peso_bruto").toDouble()).toStdString();
    }
    Json j = Json::object();
    j["numero"] = campo(p, "sequencial_pedido");
    j["estimativaEntrega"] = data(p, "data_entrega");
    j["dataPedido"] = data(p, "data_emissao");
    j["pesoBruto"] = pesoBruto;
    j["pesoLiquido"] = pesoBruto;
    j["valorPedido"] = campo(p, "valor");
    j["observacoes"] = campo(p, "observacao");
    j["unidadeId"] = textoRavex(unidadeId);
    j["pontoReferenciaId"] = campo(p, "pontoreferenciaid");
    return j;
}

Json corpoItemPedido(const db::Dataset& i) {
    Json j = Json::object();
    j["quantidade"] = campo(i, "quantidade");
    j["valorUnitario"] = ponto(i, "valor_unitario");
    j["produtoId"] = campo(i, "prod_integracao_ravex");
    return j;
}

Json corpoTipoVeiculo(const db::Dataset& t) {
    Json j = Json::object();
    j["nome"] = campo(t, "nome");
    j["peso"] = campo(t, "peso");
    j["cubagem"] = campo(t, "cubagem");
    j["tara"] = campo(t, "tara");
    j["descricao"] = "";
    j["ehCavalo"] = false;
    return j;
}

Json corpoVeiculo(const db::Dataset& v) {
    Json j = Json::object();
    j["transportadoraId"] = campo(v, "transportadorid");
    j["tipoVeiculoId"] = campo(v, "tipoveiculoid");
    j["frota"] = campo(v, "frota");
    j["placa"] = campo(v, "placa");
    j["peso"] = ponto(v, "peso");
    j["cubagem"] = campo(v, "cubagem");
    j["tara"] = ponto(v, "tara");
    j["eixos"] = campo(v, "tipo_rodado");
    j["spot"] = false;
    j["estrangeiro"] = false;
    return j;
}

Json corpoViagemFaturada(const db::Dataset& v, const QDateTime& agora) {
    Json j = Json::object();
    j["identificador"] = campo(v, "identificador");
    j["estimativaInicio"] = dataRavex(agora);
    j["estimativaFim"] = dataRavex(agora.addDays(1));
    j["temperaturaMinima"] = campo(v, "temperaturaminima");
    j["temperaturaMaxima"] = campo(v, "temperaturamaxima");
    j["produto"] = "";
    j["observacoes"] = "";
    j["tipo"] = campo(v, "tipo");
    j["pesoBrutoTotal"] = ponto(v, "pesobrutototal");
    j["pesoLiquidoTotal"] = ponto(v, "pesoliquidototal");
    j["valor"] = ponto(v, "valor");
    j["numeroOrdemCarregamento"] = "";
    j["kmEstimado"] = campo(v, "kmestimado");
    j["quantidadeCaixas"] = campo(v, "quantidadecaixas");
    j["possuiOrdemEspecial"] = false;
    j["divisaoEmpresarial"] = campo(v, "divisaoempresarial");
    j["computarIndicador"] = true;
    for (const char* membro : {"origemId", "destinoId", "tabelaFreteId", "motoristaId"})
        j[membro] = campo(v, QByteArray(membro).toLower().constData());
    j["embarcadorId"] = campo(v, "id_embarcador_ravex");
    for (const char* membro :
         {"unidadeId", "cooperativaId", "transportadoraId", "veiculoId", "viagemPlanejadaId"})
        j[membro] = campo(v, QByteArray(membro).toLower().constData());
    j["projetoId"] = campo(v, "projetoid");
    return j;
}

Json corpoEntrega(const db::Dataset& e) {
    Json j = Json::object();
    j["sequencia"] = std::to_string(e.recNo() + 1);
    j["quantidadeEstimadaNotasFiscais"] = campo(e, "quantidadeestimadanotasfiscais");
    j["latitude"] = campo(e, "latitude");
    j["longitude"] = campo(e, "longitude");
    j["dataEstimadaInicioEntrega"] = nullptr;
    j["dataEstimadaFimEntrega"] = nullptr;
    j["pesoBruto"] = ponto(e, "peso_bruto");
    j["pesoLiquido"] = ponto(e, "peso_liquido");
    j["cubagem"] = 0;
    j["tipoCliente"] = campo(e, "tipocliente");
    j["cidade"] = campo(e, "cidade");
    j["bairro"] = campo(e, "bairro");
    j["pontoReferenciaId"] = campo(e, "pontoreferenciaid");
    j["agendamentoDataHora"] = nullptr;
    return j;
}

Json corpoNotaFiscal(const db::Dataset& n) {
    Json j = Json::object();
    j["sequencia"] = campo(n, "sequencia");
    j["numero"] = campo(n, "numero");
    j["serie"] = campo(n, "serie");
    j["tipoOperacao"] = campo(n, "tipoocorrencia");
    j["estimativaInicio"] = nullptr;
    j["estimativaFim"] = nullptr;
    for (const char* membro : {"pesoBruto", "pesoLiquido", "valor", "quantidadeCaixas"})
        j[membro] = ponto(n, QByteArray(membro).toLower().constData());
    j["cubagem"] = 0;
    j["observacoes"] = nullptr;
    j["numeroOrdem"] = nullptr;
    j["ordemEspecial"] = false;
    if (!n.field("numerocte").isNull()) {
        j["numeroCte"] = campo(n, "numerocte");
        j["dataEmissaoCte"] = data(n, "dataemissaocte");
        j["valorCte"] = ponto(n, "valorcte");
    }
    j["remetenteId"] = campo(n, "remetendeid");
    j["quantidadeEstimadaItens"] = ponto(n, "quantidadeestimadaitens");
    j["gerenteId"] = 0;
    j["supervisorId"] = 0;
    j["vendedorId"] = 0;
    j["numeroPedido"] = campo(n, "numeropedido");
    return j;
}

Json corpoItemNota(const db::Dataset& i) {
    Json j = Json::object();
    j["sequencia"] = campo(i, "sequencia");
    j["referenciaItem"] = campo(i, "referenciaitem");
    j["descricaoItem"] = campo(i, "descricaoitem");
    j["unidade"] = campo(i, "unidade");
    for (const char* membro : {"valorUnitario", "quantidade", "pesoBruto", "pesoLiquido"})
        j[membro] = ponto(i, QByteArray(membro).toLower().constData());
    j["prioridade"] = campo(i, "prioridade");
    j["validoAte"] = nullptr;
    j["dataFabricacao"] = nullptr;
    j["produtoId"] = campo(i, "produtoid");
    return j;
}

} // namespace monitoring
