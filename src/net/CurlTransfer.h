#pragma once

#include "net/HttpClient.h"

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

    HttpResponse run(const HttpRequest& request);

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

} // namespace net
