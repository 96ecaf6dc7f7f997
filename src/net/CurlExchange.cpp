/*
 * Carries out a single HTTP request on a borrowed libcurl easy handle and turns the outcome into
 * an HttpResponse. The constructor configures the handle and points its callbacks at the shared
 * Exchange record; while the caller drives the transfer, the callbacks store headers and body
 * there and note any limit that is passed. finish then reads that record together with libcurl's
 * result. The free functions at the end serve the callers' loops: global set-up, waiting and the
 * step to the next redirect.
 */
#include "net/CurlExchange.h"

#include "net/Redirects.h"
#include "shell/MotivoSistema.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace net {

namespace {

// How long one wait for the sockets lasts before the limits are checked and the caller's
// events are processed.
constexpr int kPollSliceMs = 20;

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// What one exchange gathers while it runs.
struct Exchange {
    // Not owned: the request has to stay at its address, unchanged, until finish has returned.
    const HttpRequest* request = nullptr;
    QElapsedTimer sinceStart; // from the first request, redirects included
    QElapsedTimer sinceActivity;
    curl_off_t uploaded = 0;
    qint64 headerBytes = 0;
    Limit limit = Limit::None;
    HttpResponse response;

    void activity() { sinceActivity.restart(); }
    // Which limit the clocks have reached, if any.
    Limit clockLimit() const {
        // The deadline is tested first, so it is the one reported when both clocks have run out.
        if (sinceStart.elapsed() >= request->deadlineMs)
            return Limit::Deadline;
        if (sinceActivity.elapsed() >= request->timeoutMs)
            return Limit::Idle;
        return Limit::None;
    }
};

// A status line starts the header block of a new answer (after a redirect or a 100 Continue).
void readHeaderLine(Exchange& exchange, QByteArray line) {
    line = line.trimmed();
    if (line.startsWith("HTTP/")) {
        // Headers of an earlier block are dropped, so the response ends up with those of the last
        // answer only.
        exchange.response.headers.clear();
        // "HTTP/1.1 404 Not Found" gives four parts: status 404 and the reason "Not Found", joined
        // again from the third part on. "HTTP/2 200" gives two parts and an empty reason.
        const QList<QByteArray> parts = line.split(' ');
        exchange.response.status = parts.size() > 1 ? parts[1].toInt() : 0;
        exchange.response.reason = parts.size() > 2 ? parts.mid(2).join(' ') : QByteArray();
        return;
    }
    // Only the first colon separates, so "Host: a:80" gives "Host" and "a:80". The blank line that
    // ends a block has no colon and is skipped.
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        exchange.response.headers.append(
            {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
}

// libcurl calls this once per header line. Returning fewer bytes than it was given makes libcurl
// abort the transfer; the limit noted beforehand tells finish the reason. The byte count runs over
// all header blocks of this request.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    exchange.activity();
    exchange.headerBytes += static_cast<qint64>(bytes);
    if (exchange.headerBytes > exchange.request->maxHeaderBytes) {
        exchange.limit = Limit::HeaderSize;
        return 0;
    }
    readHeaderLine(exchange, QByteArray(data, static_cast<qsizetype>(bytes)));
    return bytes;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    exchange.activity();
    QByteArray& body = exchange.response.body;
    // Checked before the append, so the body never grows past the limit. With a limit of 1000 and
    // 900 bytes held, a chunk of 100 is accepted and one of 200 is refused.
    if (body.size() + static_cast<qint64>(bytes) > exchange.request->maxBodyBytes) {
        exchange.limit = Limit::BodySize;
        body.clear();
        return 0;
    }
    body.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

// Only upload progress counts as activity here, since received bytes restart the idle clock in
// onHeader and onBody. libcurl also calls this when nothing has moved, hence the comparison.
// Returning 0 lets the transfer go on.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& exchange = *static_cast<Exchange*>(user);
    if (uploaded != exchange.uploaded) {
        exchange.uploaded = uploaded;
        exchange.activity();
    }
    return 0;
}

Headers requestHeaders(const HttpRequest& request) {
    Headers list(nullptr, &curl_slist_free_all);
    const auto add = [&list](const QByteArray& line) {
        // curl_slist_append returns the head of the list, so ownership is released for the call
        // and taken back with its result.
        list.reset(curl_slist_append(list.release(), line.constData()));
    };
    for (const auto& [name, value] : request.headers)
        add(name + ": " + value);
    if (request.basicAuth)
        add("Authorization: Basic " + (request.user + ":" + request.password).toUtf8().toBase64());
    add("Expect:"); // the body goes with the request, without a 100 Continue round trip
    return list;
}

void setMethodAndBody(CURL* easy, const HttpRequest& request) {
    // A method other than GET gets a body even when it is empty, so an empty POST still announces
    // a length of 0. HEAD is handled first and sends none.
    const bool hasBody = !request.body.isEmpty() || request.method != "GET";
    if (request.method == "HEAD")
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else if (hasBody) {
        // The explicit size lets the body contain zero bytes. libcurl does not copy POSTFIELDS, so
        // request.body must live until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.constData());
    }
    // This replaces only the verb in the request line; how libcurl handles the bodies comes from
    // the options above.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.constData());
}

void configure(CURL* easy, const HttpRequest& request, Exchange& exchange, curl_slist* headers) {
    // Clears the options of the handle's previous exchange, including pointers to its callbacks'
    // data, but keeps live connections.
    curl_easy_reset(easy);
    const QByteArray url = request.url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData()); // curl copies the address
    curl_easy_setopt(easy, CURLOPT_PROXY, "");            // no proxy from the environment
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    setMethodAndBody(easy, request);
    // Redirects are followed by run(), which keeps the method and the body.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose announced length is too large before its body is read; onBody covers
    // answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &exchange);
    // Despite its name, this switches the progress callback on; libcurl does not call it by
    // default.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

// The transport's own words for a failure, without the address it was going to.
QString transportText(CURL* easy, CURLcode code) {
    long osError = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
    // The system's error says more than libcurl's general text when a connection fails; for other
    // results the error number is not used.
    if (osError != 0 && code == CURLE_COULDNT_CONNECT)
        return shell::motivoDoSistema(
            QString::fromLocal8Bit(std::strerror(static_cast<int>(osError))));
    return shell::motivoDoSistema(QString::fromUtf8(curl_easy_strerror(code)));
}

} // namespace

// Kept on the heap so the address given to the callbacks stays fixed. It also holds the header
// list, which libcurl reads in place and does not copy.
struct CurlExchange::State {
    Exchange exchange;
    Headers headers{nullptr, &curl_slist_free_all};
};

CurlExchange::CurlExchange(CURL* easy, const HttpRequest& request, const QElapsedTimer& started)
    : easy_(easy), state_(std::make_unique<State>()) {
    Exchange& exchange = state_->exchange;
    exchange.request = &request;
    state_->headers = requestHeaders(request);
    configure(easy_, request, exchange, state_->headers.get());
    // The overall clock is copied from the caller and keeps running over redirects, while the idle
    // clock starts afresh for this request.
    exchange.sinceStart = started;
    exchange.sinceActivity.start();
}

CurlExchange::~CurlExchange() = default;

bool CurlExchange::clockLimitReached() {
    // The stored limit is overwritten only when a clock has run out, so one noted by a callback is
    // kept otherwise.
    const Limit reached = state_->exchange.clockLimit();
    if (reached != Limit::None)
        state_->exchange.limit = reached;
    return reached != Limit::None;
}

// Call it once, as the response is moved out. `redirect` is set only after a clean transfer with a
// redirect status; otherwise it stays as the caller passed it.
HttpResponse CurlExchange::finish(CURLcode result, QUrl& redirect) {
    Exchange& exchange = state_->exchange;
    char* location = nullptr;
    if (result == CURLE_OK && exchange.limit == Limit::None &&
        isRedirect(exchange.response.status) &&
        curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
        location != nullptr)
        redirect = QUrl(QString::fromUtf8(location));

    HttpResponse& response = exchange.response;
    if (result == CURLE_FILESIZE_EXCEEDED)
        exchange.limit = Limit::BodySize;
    // libcurl refuses on its own a single header line too long to hold.
    if (result == CURLE_OUT_OF_MEMORY && exchange.response.body.isEmpty())
        exchange.limit = Limit::HeaderSize;
    response.limit = exchange.limit;
    response.timedOut = exchange.limit == Limit::Idle || exchange.limit == Limit::Deadline;
    // A limit takes precedence over libcurl's result: a refused chunk ends as a write error, and a
    // clock limit comes with CURLE_OK. Status 0 marks both kinds of failure.
    if (exchange.limit != Limit::None) {
        response.status = 0;
        response.body.clear();
        response.transportError = limitMessage(exchange.limit, *exchange.request);
    } else if (result != CURLE_OK) {
        response.status = 0;
        response.transportError = transportText(easy_, result);
    }
    return std::move(response);
}

void initialiseCurl() {
    // Concurrent first callers wait here until the one set-up has completed.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void waitForSockets(CURLM* multi) {
    // Returns early when a socket is ready and otherwise after the slice, even with no sockets
    // open yet, so the caller's loop does not spin.
    curl_multi_poll(multi, nullptr, 0, kPollSliceMs, nullptr);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool followRedirect(HttpRequest& hop, const QUrl& target, int redirectsSoFar,
                    HttpResponse& response) {
    if (!hop.followRedirects || target.isEmpty())
        return false;
    // A refused redirect is turned into a failed answer, so the redirect's own status and body do
    // not pass for a result.
    if (const QString refusal = redirectRefusal(hop, target, redirectsSoFar); !refusal.isEmpty()) {
        response.status = 0;
        response.body.clear();
        response.transportError = refusal;
        return false;
    }
    hop = redirectedRequest(std::move(hop), target);
    return true;
}

} // namespace net
