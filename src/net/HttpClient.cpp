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

// What the reply may hold unread; the transfer waits while it is full.
constexpr qint64 kReadBufferBytes = 256 << 10;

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

// What waiting for a reply gave: the body read so far and the limit that ended it, if any.
struct Outcome {
    Limit limit = Limit::None;
    QByteArray body;
};

// The body is read as it arrives, so a body over the cap is refused without being held whole.
void readBody(QNetworkReply& reply, qint64 cap, Outcome& outcome) {
    outcome.body += reply.read(cap + 1 - outcome.body.size());
    if (outcome.body.size() > cap)
        outcome.limit = Limit::BodySize;
}

// Waits for the reply until it finishes or a limit is reached: the idle time-out restarts
// whenever data moves either way, the deadline does not.
Outcome waitFor(QNetworkReply* reply, const HttpRequest& request) {
    Outcome outcome;
    QEventLoop loop;
    QTimer idle;
    QTimer deadline;
    const auto giveUp = [&outcome, reply](Limit limit) {
        if (outcome.limit == Limit::None)
            outcome.limit = limit;
        reply->abort();
    };
    idle.setSingleShot(true);
    idle.setInterval(request.timeoutMs);
    deadline.setSingleShot(true);
    deadline.setInterval(request.deadlineMs);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &idle, [&idle] { idle.start(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &idle, [&idle] { idle.start(); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > request.maxBodyBytes)
            giveUp(Limit::BodySize);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        readBody(*reply, request.maxBodyBytes, outcome);
        if (outcome.limit == Limit::BodySize)
            giveUp(Limit::BodySize);
    });
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] { giveUp(Limit::Idle); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { giveUp(Limit::Deadline); });
    idle.start();
    deadline.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (outcome.limit == Limit::None && reply->isOpen())
        readBody(*reply, request.maxBodyBytes, outcome);
    return outcome;
}

QString limitMessage(Limit limit, const HttpRequest& request) {
    switch (limit) {
    case Limit::Idle:
        return QString("Tempo limite de leitura esgotado (%1 ms).").arg(request.timeoutMs);
    case Limit::Deadline:
        return QString("Tempo limite total da requisição esgotado (%1 ms).")
            .arg(request.deadlineMs);
    case Limit::BodySize:
        return QString("Resposta maior que o limite de %1 bytes.").arg(request.maxBodyBytes);
    case Limit::None:
        break;
    }
    return {};
}

HttpResponse readReply(QNetworkReply& reply, Outcome outcome, const HttpRequest& request) {
    HttpResponse response;
    response.limit = outcome.limit;
    response.timedOut = outcome.limit == Limit::Idle || outcome.limit == Limit::Deadline;
    response.headers = reply.rawHeaderPairs();
    if (outcome.limit != Limit::None) {
        response.transportError = limitMessage(outcome.limit, request);
        return response;
    }
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response.body = std::move(outcome.body);
    if (reply.error() != QNetworkReply::NoError && response.status == 0)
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
    reply->setReadBufferSize(kReadBufferBytes);
    Outcome outcome = waitFor(reply.get(), request);
    return readReply(*reply, std::move(outcome), request);
}

} // namespace net
