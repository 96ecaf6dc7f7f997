/*
 * Turns finished HTTP answers into text and error messages, while the exchange itself is
 * delegated: send hands the request to the CurlTransfer that the client owns and keeps between
 * calls. On the answer, text() finds its charset through header(), and failure() ranks a transport
 * error above the HTTP status.
 */
#include "net/HttpClient.h"

#include "net/CurlTransfer.h"

#include <QStringDecoder>

namespace net {

QString limitMessage(Limit limit, const HttpRequest& request) {
    switch (limit) {
    case Limit::Idle:
        return QString("Tempo limite de leitura esgotado (%1 ms).").arg(request.timeoutMs);
    case Limit::Deadline:
        return QString("Tempo limite total da requisição esgotado (%1 ms).")
            .arg(request.deadlineMs);
    case Limit::BodySize:
        return QString("Resposta maior que o limite de %1 bytes.").arg(request.maxBodyBytes);
    case Limit::HeaderSize:
        return QString("Cabeçalho da resposta maior que o limite de %1 bytes.")
            .arg(request.maxHeaderBytes);
    case Limit::None:
        break;
    }
    return {};
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    // The first match in list order wins, so later values of a repeated header are not returned;
    // an absent header gives an empty array.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QString HttpResponse::text() const {
    for (const QByteArray& parameter : header("Content-Type").split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (!trimmed.toLower().startsWith("charset="))
            continue;
        // Eight is the length of "charset="; quotes around the name are dropped. A charset the
        // decoder does not know falls through to UTF-8 instead of failing.
        QStringDecoder decoder(trimmed.mid(8).replace("\"", "").constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

QString HttpResponse::failure() const {
    if (!transportError.isEmpty())
        return transportError;
    // trimmed() removes the blank left by an empty reason, so a bare 404 reads "HTTP 404".
    if (status < 200 || status >= 300)
        return QString("HTTP %1 %2").arg(status).arg(QString::fromLatin1(reason)).trimmed();
    return {};
}

HttpClient::HttpClient() : transfer_(std::make_unique<CurlTransfer>()) {}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::send(const HttpRequest& request) {
    return transfer_->run(request);
}

} // namespace net
