#include "import/ServicoRotasVisilog.h"

#include "db/Query.h"
#include "import/ErroFormato.h"
#include "net/HttpClient.h"
#include "net/Secrets.h"
#include "shell/Configuracao.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <nlohmann/json.hpp>

namespace importacao {

namespace {

const char* const soapEnv = "http://schemas.xmlsoap.org/soap/envelope/";

net::HttpResponse enviar(const QString& metodo, const QString& endereco, const QByteArray& corpo,
                         const net::HeaderList& cabecalhos, int tempoLimiteMs) {
    net::HttpRequest pedido;
    pedido.method = metodo.toLatin1();
    pedido.url = QUrl(endereco);
    pedido.body = corpo;
    pedido.headers = cabecalhos;
    pedido.timeoutMs = tempoLimiteMs;
    net::HttpClient cliente;
    return cliente.send(pedido);
}

[[noreturn]] void falhaServico(const QString& detalhe) {
    throw shell::Erro(tr("Falha no serviço de rotas Visilog: %1").arg(detalhe));
}

QString textoDoElemento(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

int tempoLimite() {
    bool ok = false;
    const int valor = shell::Configuracao::valorOuVazio("Visilog/TempoLimite").toInt(&ok);
    return ok && valor > 0 ? valor : 30000;
}

// The address and namespace that the service description declares for the port.
std::pair<QString, QString> lerDescricao(const QByteArray& wsdl) {
    QXmlStreamReader xml(wsdl);
    QString espaco;
    QString endereco;
    bool naPorta = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto nome = xml.name();
        if (nome == QLatin1String("definitions"))
            espaco = xml.attributes().value("targetNamespace").toString();
        else if (nome == QLatin1String("port"))
            naPorta = xml.attributes().value("name") == QLatin1String("VisiLog_Rotas_PRO_WSSoap");
        else if (nome == QLatin1String("address") && naPorta && endereco.isEmpty())
            endereco = xml.attributes().value("location").toString();
    }
    if (xml.hasError() || endereco.isEmpty())
        falhaServico(tr("a descrição do serviço não declara a porta VisiLog_Rotas_PRO_WSSoap."));
    return {endereco, espaco};
}

} // namespace

QString montarSeacAut(const QString& conta, const QString& local, const QString& senha,
                      const QString& usuario) {
    bool ok = false;
    const int numeroConta = conta.trimmed().toInt(&ok);
    if (!ok)
        throw shell::Erro(tr("A conta Visilog (Visilog/Conta) não é um número: %1").arg(conta));
    nlohmann::ordered_json autenticacao = nlohmann::ordered_json::object();
    autenticacao["AUT_CONTA"] = numeroConta;
    autenticacao["AUT_LOCAL"] = local.toStdString();
    autenticacao["AUT_SENHA"] = senha.toStdString();
    autenticacao["AUT_USUARIO"] = usuario.toStdString();
    return QString::fromStdString(nlohmann::ordered_json::array({autenticacao}).dump());
}

VisiLogRotasSoap::VisiLogRotasSoap(QString endereco, QString espacoNomes, int tempoLimiteMs)
    : endereco_(std::move(endereco)), espacoNomes_(std::move(espacoNomes)),
      tempoLimiteMs_(tempoLimiteMs) {}

QByteArray VisiLogRotasSoap::envelope(const QString& operacao,
                                      const QList<std::pair<QString, QString>>& parametros) const {
    QByteArray corpo;
    QXmlStreamWriter xml(&corpo);
    xml.writeStartDocument();
    xml.writeNamespace(soapEnv, "soap");
    xml.writeStartElement(soapEnv, "Envelope");
    xml.writeStartElement(soapEnv, "Body");
    xml.writeStartElement(operacao);
    xml.writeDefaultNamespace(espacoNomes_);
    for (const auto& [nome, valor] : parametros)
        xml.writeTextElement(nome, valor);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return corpo;
}

QString VisiLogRotasSoap::resultado(const QByteArray& resposta, const QString& operacao) {
    QXmlStreamReader xml(resposta);
    const QString elemento = operacao + "Result";
    bool envelope = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto nome = xml.name();
        if (nome == QLatin1String("Envelope"))
            envelope = true;
        else if (nome == QLatin1String("faultstring"))
            falhaServico(textoDoElemento(xml));
        else if (nome == elemento)
            return textoDoElemento(xml);
    }
    if (xml.hasError() || !envelope)
        falhaServico(tr("a resposta não é um documento SOAP."));
    falhaServico(tr("a resposta não traz o resultado %1.").arg(elemento));
}

QString VisiLogRotasSoap::getRotasPer(const QString& seacAut, const QString& lote,
                                      const QString& status, const QString& codRota,
                                      const QString& dateI, const QString& dateF) {
    const QString operacao = "getRotasPer";
    const QByteArray corpo = envelope(operacao, {{"SeacAut", seacAut},
                                                 {"Lote", lote},
                                                 {"status", status},
                                                 {"codRota", codRota},
                                                 {"dateI", dateI},
                                                 {"dateF", dateF}});
    try {
        return chamar(operacao, corpo);
    } catch (const shell::Erro& erro) {
        // A fault may echo the request: the account's password never shows.
        throw shell::Erro(net::maskSecrets(erro.text(), net::secretsIn(seacAut)));
    }
}

QString VisiLogRotasSoap::chamar(const QString& operacao, const QByteArray& corpo) const {
    const net::HttpResponse resposta =
        enviar("POST", endereco_, corpo,
               {{"Content-Type", "text/xml; charset=utf-8"},
                {"SOAPAction", "\"" + (espacoNomes_ + operacao).toUtf8() + "\""}},
               tempoLimiteMs_);
    if (!resposta.answered())
        falhaServico(resposta.failure());
    // A fault comes with status 500 and its own text.
    if (!resposta.ok() && !resposta.body.contains("faultstring"))
        falhaServico(resposta.failure());
    return resultado(resposta.body, operacao);
}

std::unique_ptr<VisiLogRotasSoap> obterServicoVisilog(bool usarDescricao, const QString& endereco) {
    const QString base =
        endereco.isEmpty() ? shell::Configuracao::valor("Visilog/Endereco") : endereco;
    QString espaco = shell::Configuracao::valorOuVazio("Visilog/Namespace");
    QString destino = base;
    if (usarDescricao) {
        const auto resposta = enviar("GET", base + "?wsdl", {}, {}, tempoLimite());
        if (!resposta.ok())
            falhaServico(resposta.failure());
        std::tie(destino, espaco) = lerDescricao(resposta.body);
    }
    return std::make_unique<VisiLogRotasSoap>(destino, espaco, tempoLimite());
}

QString buscarRotasVisilog(int codigoEmpresa, const QString& dataInicial,
                           const QString& dataFinal) {
    auto servico = obterServicoVisilog(false);
    db::Query parametros("SELECT SENHA_WS_VISILOG, USUARIO_WS_VISILOG FROM KORVA_VEN.PARAMETROS "
                         "WHERE CODIGO_EMPRESA = :e");
    parametros.bind("e", codigoEmpresa).exec();
    const bool achou = parametros.next();
    const QString senha = achou ? parametros.value(0).toString() : QString();
    const QString usuario = achou ? parametros.value(1).toString() : QString();
    const QString seacAut =
        montarSeacAut(shell::Configuracao::valor("Visilog/Conta"),
                      shell::Configuracao::valor("Visilog/Local"), senha, usuario);
    QString resposta = servico->getRotasPer(seacAut, {}, {}, {}, dataInicial, dataFinal);
    if (resposta.startsWith(u'T'))
        resposta.remove(0, 2);
    return resposta;
}

} // namespace importacao
