#include "net/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif

namespace net {

namespace {

QNetworkRequest buildRequest(const HttpRequest& request) {
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    if (request.basicAuth) {
        const QByteArray credentials = (request.user + ":" + request.password).toUtf8();
        result.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                : QNetworkRequest::ManualRedirectPolicy);
#if QT_CONFIG(ssl)
    if (request.url.scheme().compare("https", Qt::CaseInsensitive) == 0) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        result.setSslConfiguration(tls);
    }
#endif
    return result;
}

// Waits for the reply; the time-out restarts whenever data moves either way.
bool waitFor(QNetworkReply* reply, int timeoutMs) {
    bool timedOut = false;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(timeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &idle, [&idle] { idle.start(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &idle, [&idle] { idle.start(); });
    QObject::connect(&idle, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    idle.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return timedOut;
}

HttpResponse readReply(QNetworkReply& reply, bool timedOut, int timeoutMs) {
    HttpResponse response;
    response.timedOut = timedOut;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response.headers = reply.rawHeaderPairs();
    if (reply.isOpen())
        response.body = reply.readAll();
    if (timedOut)
        response.transportError =
            QString("Tempo limite de leitura esgotado (%1 ms).").arg(timeoutMs);
    else if (reply.error() != QNetworkReply::NoError && response.status == 0)
        response.transportError = reply.errorString();
    return response;
}

} // namespace

QByteArray HttpResponse::header(const QByteArray& name) const {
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
        QStringDecoder decoder(trimmed.mid(8).replace("\"", "").constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

QString HttpResponse::failure() const {
    if (!transportError.isEmpty())
        return transportError;
    if (status < 200 || status >= 300)
        return QString("HTTP %1 %2").arg(status).arg(QString::fromLatin1(reason)).trimmed();
    return {};
}

HttpClient::HttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::send(const HttpRequest& request) {
    std::unique_ptr<QNetworkReply> reply(
        manager_->sendCustomRequest(buildRequest(request), request.method, request.body));
    const bool timedOut = waitFor(reply.get(), request.timeoutMs);
    return readReply(*reply, timedOut, request.timeoutMs);
}

} // namespace net
