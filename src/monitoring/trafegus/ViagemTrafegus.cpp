#include "monitoring/trafegus/ViagemTrafegus.h"

#include "db/Dataset.h"
#include "monitoring/trafegus/ConsultasTrafegus.h"
#include "text/Formato.h"
#include "text/TextUtils.h"

namespace monitoring {

namespace {

constexpr int kLarguraEndereco = 50;

std::string s(const QString& texto) {
    return texto.toStdString();
}

// A column as text: numbers as the plug-in writes them (decimal comma), null as empty.
QString texto(const db::Dataset& dataset, int linha, const char* coluna) {
    const QVariant valor = dataset.value(linha, QString::fromLatin1(coluna));
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QString)
        return valor.toString().trimmed();
    if (const auto numero = shell::numberOf(valor))
        return shell::formatValue(QVariant(*numero));
    return valor.toString().trimmed();
}

QString semCedilhaETil(QString texto) {
    return texto.replace(u'Ç', u'C').replace(u'Ã', u'A').replace(u'Õ', u'O');
}

Json notasDoConhecimento(int empresa, double romaneio, qint64 idCte) {
    db::Dataset notas;
    abrirNotasConhecimentoTrafegus(notas, empresa, romaneio, idCte);
    Json lista = Json::array();
    for (int i = 0; i < notas.recordCount(); ++i) {
        Json nota = Json::object();
        for (const char* coluna : {"vnfi_numero", "vnfi_pedido", "vnfi_valor"})
            nota[coluna] = s(texto(notas, i, coluna));
        lista.push_back(nota);
    }
    return lista;
}

// The "conhecimentos" member of a place, when the place has transport documents.
void conhecimentos(Json& local, int empresa, double romaneio, qint64 cliente, int ordem) {
    db::Dataset documentos;
    abrirConhecimentosTrafegus(documentos, empresa, romaneio, cliente, ordem);
    if (documentos.isEmpty())
        return;
    Json lista = Json::array();
    for (int i = 0; i < documentos.recordCount(); ++i) {
        Json documento = Json::object();
        documento["vlco_numero"] = s(texto(documentos, i, "numero_documento"));
        documento["vlco_valor"] = s(texto(documentos, i, "valor_prestacao_servico_total"));
        documento["notas_fiscais"] =
            notasDoConhecimento(empresa, romaneio, documentos.value(i, "id_cte").toLongLong());
        lista.push_back(documento);
    }
    local["conhecimentos"] = lista;
}

struct Endereco {
    QString descricao, logradouro, cep, numero, bairro, cidade, estado, latitude, longitude;
};

Json objetoEndereco(const Endereco& e) {
    Json objeto = Json::object();
    objeto["vloc_descricao"] = s(e.descricao);
    objeto["logradouro"] = s(e.logradouro);
    objeto["complemento"] = "";
    objeto["cep"] = s(e.cep);
    objeto["numero"] = s(e.numero);
    objeto["bairro"] = s(e.bairro);
    objeto["cida_descricao_ibge"] = s(e.cidade);
    objeto["sigla_estado"] = s(e.estado);
    objeto["pais"] = "";
    objeto["refe_latitude"] = s(e.latitude);
    objeto["refe_longitude"] = s(e.longitude);
    return objeto;
}

Json origem(int empresa, double romaneio) {
    db::Dataset o;
    abrirOrigemTrafegus(o, empresa, romaneio);
    if (o.isEmpty())
        return objetoEndereco({});
    const auto t = [&o](const char* coluna) { return texto(o, 0, coluna); };
    return objetoEndereco({t("nome_fantasia"), t("endereco"), t("cep"), t("numero"), t("bairro"),
                           t("cidade"), t("uf"), t("refe_latitude"), t("refe_longitude")});
}

// A row of Q_LocalEntregaTrafegus as a place, with its transport documents (of the client, or
// of its loading order only).
Json local(const db::Dataset& locais, int linha, int empresa, double romaneio, bool daOrdem) {
    const auto t = [&](const char* coluna) { return texto(locais, linha, coluna); };
    Json objeto = objetoEndereco(
        {nomeLocalTrafegus(t("nome_fantasia")), enderecoLocalTrafegus(t("endereco"), t("numero")),
         shell::SomenteNumeros(t("cep")), t("numero"), t("bairro").left(30),
         t("codigo_municipio_ibge"), t("estado"), t("latitude").left(10), t("longitude").left(10)});
    const qint64 cliente = locais.value(linha, "codigo_cliente").toLongLong();
    const int ordem = daOrdem ? locais.value(linha, "ordem_carregamento").toInt() : -1;
    conhecimentos(objeto, empresa, romaneio, cliente, ordem);
    return objeto;
}

Json listaDe(const db::Dataset& dataset, const char* membro, const char* coluna) {
    Json lista = Json::array();
    for (int i = 0; i < dataset.recordCount(); ++i)
        lista.push_back(Json{{membro, s(texto(dataset, i, coluna))}});
    return lista;
}

} // namespace

QString dataHoraTrafegus(const QDateTime& momento) {
    const QString base = momento.toString("yyyy-MM-ddTHH:mm:ss.zzz");
    const int deslocamento = momento.offsetFromUtc();
    if (deslocamento == 0)
        return base + "Z";
    const int minutos = std::abs(deslocamento) / 60;
    return base + (deslocamento < 0 ? "-" : "+") +
           QString("%1:%2")
               .arg(minutos / 60, 2, 10, QChar('0'))
               .arg(minutos % 60, 2, 10, QChar('0'));
}

QString nomeLocalTrafegus(const QString& nomeFantasia) {
    return semCedilhaETil(nomeFantasia.left(30));
}

QString enderecoLocalTrafegus(const QString& rua, const QString& numero) {
    QString r = semCedilhaETil(rua.trimmed());
    const QString n = numero.trimmed();
    if (r.size() + 1 + n.size() > kLarguraEndereco)
        r = r.left(std::max<qsizetype>(0, kLarguraEndereco - 1 - n.size()));
    return r + "," + n;
}

Json corpoViagemTrafegus(int codigoEmpresa, double sequencialRomaneio, const QString& polyline,
                         const QDateTime& agora) {
    db::Dataset viagens, veiculos, motoristas, locais;
    abrirViagemTrafegus(viagens, codigoEmpresa, sequencialRomaneio);
    abrirVeiculoTrafegus(veiculos, codigoEmpresa, sequencialRomaneio);
    abrirMotoristaTrafegus(motoristas, codigoEmpresa, sequencialRomaneio);
    abrirLocaisTrafegus(locais, codigoEmpresa, sequencialRomaneio);
    Json lista = Json::array();
    for (int i = 0; i < viagens.recordCount(); ++i) {
        Json viagem = Json::object();
        for (const char* coluna : {"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo"})
            viagem[coluna] = s(texto(viagens, i, coluna));
        viagem["documento_transportador"] =
            s(shell::SomenteNumeros(texto(viagens, i, "documento_transportador")));
        viagem["veiculos"] = listaDe(veiculos, "placa", "placa");
        Json cpfs = Json::array();
        for (int m = 0; m < motoristas.recordCount(); ++m)
            cpfs.push_back(
                Json{{"cpf_moto", s(shell::SomenteNumeros(texto(motoristas, m, "cpf_moto")))}});
        viagem["motoristas"] = cpfs;
        viagem["viag_previsao_inicio"] = s(dataHoraTrafegus(agora.addSecs(600)));
        viagem["viag_previsao_fim"] = s(dataHoraTrafegus(agora.addSecs(24 * 3600)));
        viagem["coordenadas"] = s(polyline);
        viagem["origem"] = origem(codigoEmpresa, sequencialRomaneio);
        Json lugares = Json::array();
        for (int linha = 0; linha < locais.recordCount(); ++linha)
            lugares.push_back(local(locais, linha, codigoEmpresa, sequencialRomaneio, false));
        viagem["locais"] = lugares;
        // The destination is the place loaded first.
        viagem["destino"] = locais.isEmpty()
                                ? objetoEndereco({})
                                : local(locais, 0, codigoEmpresa, sequencialRomaneio, true);
        lista.push_back(viagem);
    }
    return Json{{"viagem", lista}};
}

} // namespace monitoring
