#pragma once

#include "net/HttpClient.h"

#include <QElapsedTimer>
#include <curl/curl.h>
#include <memory>

namespace net {

// One request on a libcurl easy handle, with what it gathers while it runs (status line,
// headers, body) and the limits of the request checked as bytes arrive. The handle is lent by
// the caller, who adds it to a multi handle, drives it and hands back libcurl's result.
class CurlExchange {
  public:
    // Configures the handle for the request; `started` is the start of the whole exchange
    // (redirects included), for its deadline.
    CurlExchange(CURL* easy, const HttpRequest& request, const QElapsedTimer& started);
    ~CurlExchange();
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    CURL* easy() const { return easy_; }
    // True when the idle time-out or the deadline has passed; the exchange then ends by it.
    bool clockLimitReached();
    // The answer once libcurl ended the transfer with `result` (or a clock limit ended it);
    // `redirect` gets the address a redirect answer sends to.
    HttpResponse finish(CURLcode result, QUrl& redirect);

  private:
    struct State;
    CURL* easy_;
    std::unique_ptr<State> state_;
};

// libcurl's global state, set up once per process.
void initialiseCurl();

// Waits a short slice for the multi handle's sockets, then lets the caller's Qt events run
// (user input excluded), so that the window that waits stays alive.
void waitForSockets(CURLM* multi);

// The next request of an exchange after an answer that sends to `target`: true with `hop`
// moved on when the request follows redirects and may follow this one; false when the answer
// is the final one (with the refusal as its transport error when the redirect was refused).
bool followRedirect(HttpRequest& hop, const QUrl& target, int redirectsSoFar,
                    HttpResponse& response);

} // namespace net
