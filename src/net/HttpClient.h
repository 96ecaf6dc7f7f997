#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>

namespace net {

class CurlTransfer;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// Limits of one exchange unless the request names others.
constexpr int kDefaultIdleTimeoutMs = 30000;        // without any transfer
constexpr int kDefaultDeadlineMs = 120000;          // the whole exchange, however busy
constexpr qint64 kDefaultMaxBodyBytes = 32 << 20;   // the answer's body
constexpr qint64 kDefaultMaxHeaderBytes = 64 << 10; // the answer's header block
constexpr int kMaxRedirects = 10;

// Which limit ended an exchange.
enum class Limit { None, Idle, Deadline, BodySize, HeaderSize };

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HeaderList headers; // sent in this order
    QByteArray body;
    // Basic authentication, sent with the first request (no challenge round trip). The
    // password only ever travels in the Authorization header.
    QString user;
    QString password;
    bool basicAuth = false;
    // Time without any transfer after which the exchange is given up (read time-out).
    int timeoutMs = kDefaultIdleTimeoutMs;
    // Time after which the exchange is given up even while data keeps arriving.
    int deadlineMs = kDefaultDeadlineMs;
    // A larger answer body is refused without being read whole.
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;
    // A larger header block is refused as soon as it passes the cap.
    qint64 maxHeaderBytes = kDefaultMaxHeaderBytes;
    // Follow redirects, keeping the method and the body (never from HTTPS to plain HTTP, and
    // the Authorization header only to the same scheme, host and port); off: a redirect is the
    // answer.
    bool followRedirects = false;
    // The body holds credentials (a login): a redirect to another host fails the exchange.
    bool credentialsInBody = false;
};

struct HttpResponse {
    int status = 0; // 0 when no answer arrived
    QByteArray reason;
    HeaderList headers;
    QByteArray body;
    bool timedOut = false; // the idle time-out or the deadline ended the exchange
    Limit limit = Limit::None;
    QString transportError; // empty when the exchange reached the server and came back

    bool ok() const { return transportError.isEmpty() && status >= 200 && status < 300; }
    bool answered() const { return transportError.isEmpty() && status > 0; }
    QByteArray header(const QByteArray& name) const;
    // The body decoded by the charset of its content type (UTF-8 when none is given).
    QString text() const;
    // A one-line description of what went wrong, without the address or credentials; empty
    // when the answer is a success.
    QString failure() const;
};

// A synchronous HTTP client: each call keeps the caller's events moving until the answer, a
// transport error or one of the request's limits, so the window that waits stays alive.
// Connections are kept between calls of one client. HTTPS uses current TLS and verifies the
// server's certificate.
class HttpClient {
  public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResponse send(const HttpRequest& request);

  private:
    std::unique_ptr<CurlTransfer> transfer_;
};

// The message that names the limit which ended an exchange.
QString limitMessage(Limit limit, const HttpRequest& request);

} // namespace net
