/*
 * Sends route queries to the Visilog web service over SOAP and hands back the text it answers. A
 * query starts in buscarRotasVisilog, which reads the credentials, builds the authentication text
 * and gets a client from obterServicoVisilog. The client wraps the parameters in an envelope,
 * posts it and picks the operation's result out of the reply. Failures found along the way end in
 * falhaServico, except a broken envelope, which has its own error type so that callers can tell it
 * apart.
 */
#include "import/ServicoRotasVisilog.h"

#include "db/Query.h"
#include "import/ErroFormato.h"
#include "net/HttpClient.h"
#include "net/Secrets.h"
#include "shell/Configuracao.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <nlohmann/json.hpp>
#include <optional>

namespace importacao {

namespace {

// Envelope and Body are written in this namespace; the readers below compare local names only, so
// the prefix an answer uses does not matter.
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

// Text inside nested elements is joined into the result; the reader's default mode would raise an
// error on the first child element.
QString textoDoElemento(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Milliseconds. A missing, non-numeric, zero or negative setting falls back to 30000: "45000"
// gives 45000, "0" gives 30000.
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
    // Stays set until the next port element starts, so an address counts only after the wanted
    // port has opened. Without it, the address of another port in the same description could be
    // taken.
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
    // A parse error is refused even when an address was already found, so a truncated description
    // is not used.
    if (xml.hasError() || endereco.isEmpty())
        falhaServico(tr("a descrição do serviço não declara a porta VisiLog_Rotas_PRO_WSSoap."));
    return {endereco, espaco};
}

} // namespace

QString montarSeacAut(const QString& conta, const QString& local, const QString& senha,
                      const QString& usuario) {
    // The account goes as it is stored ("045" keeps its zero), so it must be digits alone.
    static const QRegularExpression digitos("^[0-9]+$");
    const QString numeroConta = conta.trimmed();
    if (!digitos.match(numeroConta).hasMatch())
        throw shell::Erro(
            tr("A conta Visilog (Visilog/Conta) não é um número: %1").arg(citar(conta)));
    nlohmann::ordered_json textos = nlohmann::ordered_json::object();
    // The ordered object writes members in insertion order, which is the order the service text is
    // declared to have.
    textos["AUT_LOCAL"] = local.toStdString();
    textos["AUT_SENHA"] = senha.toStdString();
    textos["AUT_USUARIO"] = usuario.toStdString();
    // The JSON writer has no number kept as its digits: the account is put before the texts.
    const QString membros = QString::fromStdString(textos.dump()).mid(1);
    // mid(1) dropped the opening brace of the dumped object but kept its closing one, so only "[{"
    // and the account go in front. Account "045" and local "1" give
    // [{"AUT_CONTA":045,"AUT_LOCAL":"1", followed by the other two members and "}]".
    return "[{\"AUT_CONTA\":" + numeroConta + "," + membros + "]";
}

VisiLogRotasSoap::VisiLogRotasSoap(QString endereco, QString espacoNomes, int tempoLimiteMs)
    : endereco_(std::move(endereco)), espacoNomes_(std::move(espacoNomes)),
      tempoLimiteMs_(tempoLimiteMs) {}

QByteArray VisiLogRotasSoap::envelope(const QString& operacao,
                                      const QList<std::pair<QString, QString>>& parametros) const {
    QByteArray corpo;
    QXmlStreamWriter xml(&corpo);
    xml.writeStartDocument();
    // Declared before any element is open, so the prefix lands on Envelope and Body reuses it.
    xml.writeNamespace(soapEnv, "soap");
    xml.writeStartElement(soapEnv, "Envelope");
    xml.writeStartElement(soapEnv, "Body");
    xml.writeStartElement(operacao);
    // Must follow the operation's start element: the declaration then belongs to it, and its
    // unprefixed parameters inherit the service's namespace. An empty value still produces its
    // element.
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
    // Optional keeps an empty result element, which is a valid empty answer, apart from a missing
    // one, which is an error. If the element repeats, the first one wins.
    std::optional<QString> texto;
    // The whole document is read: a result is taken only from a well-formed one.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto nome = xml.name();
        if (nome == QLatin1String("Envelope"))
            envelope = true;
        else if (nome == QLatin1String("faultstring"))
            falhaServico(textoDoElemento(xml));
        else if (nome == elemento && !texto)
            texto = textoDoElemento(xml);
    }
    // The envelope flag separates the two failures: SOAP that breaks off midway is malformed,
    // while something that never opened an Envelope, such as an HTML page, is reported below as
    // not being SOAP.
    if (xml.hasError() && envelope)
        throw RespostaMalformada(tr("A resposta do serviço de rotas Visilog não é um documento "
                                    "bem formado (linha %1, coluna %2): %3")
                                     .arg(xml.lineNumber())
                                     .arg(xml.columnNumber())
                                     .arg(xml.errorString()));
    if (xml.hasError() || !envelope)
        falhaServico(tr("a resposta não é um documento SOAP."));
    if (!texto)
        falhaServico(tr("a resposta não traz o resultado %1.").arg(elemento));
    return *texto;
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
    // A fault may echo the request: the account's password never shows. The error keeps its
    // kind, so that a broken envelope still fails through the import's general path.
    const auto mascarado = [&](const QString& texto) {
        return net::maskSecrets(texto, net::secretsIn(seacAut));
    };
    // The derived type has to be caught first; the shell::Erro handler would otherwise take it and
    // rethrow it as the base type.
    try {
        return chamar(operacao, corpo);
    } catch (const RespostaMalformada& erro) {
        throw RespostaMalformada(mascarado(erro.text()));
    } catch (const shell::Erro& erro) {
        throw shell::Erro(mascarado(erro.text()));
    }
}

QString VisiLogRotasSoap::chamar(const QString& operacao, const QByteArray& corpo) const {
    // The SOAPAction value is the namespace and the operation joined with nothing between them,
    // inside quotes, so any separator must already end the namespace: "abc/" gives
    // "abc/getRotasPer".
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
    // The description replaces both the address and the configured namespace, since envelope and
    // SOAPAction must agree with the port that is called.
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
    // Without a parameter row the password and user go out empty and the call is still made.
    const bool achou = parametros.next();
    const QString senha = achou ? parametros.value(0).toString() : QString();
    const QString usuario = achou ? parametros.value(1).toString() : QString();
    const QString seacAut =
        montarSeacAut(shell::Configuracao::valor("Visilog/Conta"),
                      shell::Configuracao::valor("Visilog/Local"), senha, usuario);
    // Batch, status and route code are sent as empty elements; only the dates carry values.
    QString resposta = servico->getRotasPer(seacAut, {}, {}, {}, dataInicial, dataFinal);
    // The test is case-sensitive. "T1[x" becomes "[x", and a lone "T" becomes empty, as remove
    // stops at the end of the text.
    if (resposta.startsWith(u'T'))
        resposta.remove(0, 2);
    return resposta;
}

} // namespace importacao
