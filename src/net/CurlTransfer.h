#pragma once

#include "net/HttpClient.h"

#include <QElapsedTimer>
#include <memory>

namespace net {

// One exchange carried by libcurl on a handle that keeps its connections between exchanges.
// The caller's thread runs the transfer and keeps its Qt events moving while it waits, so a
// window that waits stays alive; every limit of the request is checked as bytes arrive.
class CurlTransfer {
  public:
    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // The exchange, following the redirects the request allows.
    HttpResponse run(const HttpRequest& request);

  private:
    // One request without following its redirect; `redirect` gets the address a redirect
    // answer sends to.
    HttpResponse perform(const HttpRequest& request, const QElapsedTimer& started, QUrl& redirect);

    struct Handles;
    std::unique_ptr<Handles> handles_;
};

} // namespace net
