#pragma once

#include "net/HttpClient.h"

#include <memory>
#include <utility>
#include <vector>

namespace net {

// Several exchanges carried at once by libcurl's multi interface on the caller's thread (no
// thread is started): at most `maxConcurrent` run together, the others wait in the order they
// were added. Each exchange keeps the limits and redirect rules of its request, as HttpClient
// sends it; connections are kept between exchanges.
class HttpBatch {
  public:
    explicit HttpBatch(int maxConcurrent);
    ~HttpBatch();
    HttpBatch(const HttpBatch&) = delete;
    HttpBatch& operator=(const HttpBatch&) = delete;

    // Queues the request under the caller's id.
    void add(int id, HttpRequest request);
    // True while some exchange is queued or running.
    bool pending() const;
    // Carries the exchanges, keeping the caller's events moving, until at least one has ended;
    // returns those that ended (id, answer). Empty when nothing is pending.
    std::vector<std::pair<int, HttpResponse>> wait();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace net
