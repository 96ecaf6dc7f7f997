#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace peers {

// One request as the peer received it.
struct RecordedRequest {
    std::string method;
    std::string path;  // without the query
    std::string query; // raw, as sent (still percent-encoded)
    // cpp-httplib keeps the headers sorted by name; repeated names keep their order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> params; // decoded query values
    std::string body;
    std::string basicAuthUser; // empty without basic authentication

    std::string header(const std::string& name) const; // empty when absent
    std::string param(const std::string& name) const;  // decoded query value
};

// What the peer answers: a status, a body, optional headers and an optional delay before the
// answer.
struct ScriptedAnswer {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers{}; // besides the content type
};

// An HTTP server on 127.0.0.1 in its own thread, for tests and the simulators. It records every
// request and answers with the next queued answer, or else with its rule.
class FakeHttpPeer {
  public:
    using Rule = std::function<ScriptedAnswer(const RecordedRequest&)>;

    explicit FakeHttpPeer(int port = 0); // 0: a free port chosen by the system
    virtual ~FakeHttpPeer();
    FakeHttpPeer(const FakeHttpPeer&) = delete;
    FakeHttpPeer& operator=(const FakeHttpPeer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const; // "http://127.0.0.1:PORT"

    void enqueue(ScriptedAnswer answer);
    void setRule(Rule rule);

    // Requests wait to be answered until `count` of them are being answered at once (at most
    // ten seconds, once): a client that sends them together passes at once, one that sends
    // them one after the other is held once and shows it in maxInFlight, counted anew from here.
    void holdUntilInFlight(std::size_t count);
    // The most requests being answered at once since the peer started.
    std::size_t maxInFlight() const;

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    void clearRequests();

    void stop();

  private:
    ScriptedAnswer answer(const RecordedRequest& request);
    void waitUnlessStopping(std::chrono::milliseconds delay);
    void enter(const RecordedRequest& recorded);
    void leave();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    std::condition_variable inFlightChanged_;
    std::size_t inFlight_ = 0;
    std::size_t maxInFlight_ = 0;
    std::size_t gate_ = 0;
    bool gateOpen_ = false;
    bool stopped_ = false;
    std::deque<ScriptedAnswer> queue_;
    Rule rule_;
    std::vector<RecordedRequest> requests_;
};

} // namespace peers
