/*
 * Runs a scripted HTTP server on a loopback port, with httplib listening in a thread of its own.
 * For each request the handler records it and may hold it at a gate (enter), takes the answer from
 * the queue or the rule (answer), sits out its delay (waitUnlessStopping) and counts it as done
 * (leave). Handlers run on server threads, so mutex_ guards the queue, the rule, the records and
 * the counters. stop wakes waiting handlers before it joins the server thread.
 */
#include "peers/FakeHttpPeer.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>
#include <strings.h>

namespace peers {

namespace {

std::string decodeBase64(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const auto at = alphabet.find(c);
        if (at == std::string::npos)
            break; // padding or the end
        buffer = (buffer << 6) | static_cast<int>(at);
        bits += 6;
        // Each character adds 6 bits, and a byte leaves as soon as 8 are there. For TWFu, T (19)
        // and W (22) give 1238 in 12 bits; 1238 >> 4 is 77, the letter M, and 4 bits stay for the
        // next byte.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

// Gives the part before the colon, or the whole text when there is none. A missing header or
// another scheme, such as Bearer, gives an empty name.
std::string basicAuthUser(const std::string& authorization) {
    const std::string prefix = "Basic ";
    if (authorization.compare(0, prefix.size(), prefix) != 0)
        return {};
    const std::string credentials = decodeBase64(authorization.substr(prefix.size()));
    return credentials.substr(0, credentials.find(':'));
}

RecordedRequest record(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    const auto question = request.target.find('?');
    if (question != std::string::npos)
        recorded.query = request.target.substr(question + 1);
    recorded.headers.assign(request.headers.begin(), request.headers.end());
    recorded.params.assign(request.params.begin(), request.params.end());
    recorded.body = request.body;
    recorded.basicAuthUser = basicAuthUser(request.get_header_value("Authorization"));
    return recorded;
}

// The first match wins, and an absent name looks the same as an empty value. Header names ignore
// case, as HTTP asks; parameter names must match exactly.
std::string firstOf(const std::vector<std::pair<std::string, std::string>>& pairs,
                    const std::string& name, bool ignoreCase) {
    for (const auto& [key, value] : pairs)
        if (ignoreCase ? strcasecmp(key.c_str(), name.c_str()) == 0 : key == name)
            return value;
    return {};
}

} // namespace

std::string RecordedRequest::header(const std::string& name) const {
    return firstOf(headers, name, true);
}

std::string RecordedRequest::param(const std::string& name) const {
    return firstOf(params, name, false);
}

FakeHttpPeer::FakeHttpPeer(int port) : server_(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        const RecordedRequest recorded = record(request);
        enter(recorded);
        const ScriptedAnswer scripted = answer(recorded);
        // leave comes after the delay, so a slow answer counts as in flight for all of it.
        waitUnlessStopping(scripted.delay);
        leave();
        response.status = scripted.status;
        for (const auto& [name, value] : scripted.headers)
            response.set_header(name, value);
        response.set_content(scripted.body, scripted.contentType.c_str());
    };
    // An answer leaves at once, as a server tuned for small exchanges sends it: held back until
    // the client acknowledged its headers, each answer would wait for the client's delayed
    // acknowledgement (about 40 ms on Linux).
    server_->set_tcp_nodelay(true);
    const std::string any = "[\\s\\S]*"; // any path, also one holding a line break
    server_->Get(any, handler);
    server_->Post(any, handler);
    server_->Put(any, handler);
    server_->Patch(any, handler);
    server_->Delete(any, handler);
    // Binding before the thread starts makes the port known to the constructor and lets it report
    // a failure by throwing.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("FakeHttpPeer: cannot listen on 127.0.0.1:" +
                                 std::to_string(port));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Wait for the server to run, so that a client may connect right after construction.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeHttpPeer::~FakeHttpPeer() {
    stop();
}

std::string FakeHttpPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void FakeHttpPeer::enqueue(ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(answer));
}

void FakeHttpPeer::setRule(Rule rule) {
    std::lock_guard lock(mutex_);
    rule_ = std::move(rule);
}

// maxInFlight_ restarts from the requests still in flight, so it does not fall below inFlight_. A
// count of 0 switches the gate off.
void FakeHttpPeer::holdUntilInFlight(std::size_t count) {
    std::lock_guard lock(mutex_);
    gate_ = count;
    gateOpen_ = false;
    maxInFlight_ = inFlight_;
}

std::size_t FakeHttpPeer::maxInFlight() const {
    std::lock_guard lock(mutex_);
    return maxInFlight_;
}

void FakeHttpPeer::enter(const RecordedRequest& recorded) {
    std::unique_lock lock(mutex_);
    requests_.push_back(recorded);
    maxInFlight_ = std::max(maxInFlight_, ++inFlight_);
    inFlightChanged_.notify_all();
    if (gate_ == 0 || gateOpen_)
        return;
    // With a gate of 3, two requests wait here and the third meets the condition and lets them go.
    // If it does not come within ten seconds, the first to time out opens the gate for the others
    // too, so requests are held only once.
    inFlightChanged_.wait_for(lock, std::chrono::seconds(10),
                              [this] { return stopped_ || gateOpen_ || inFlight_ >= gate_; });
    gateOpen_ = true;
    inFlightChanged_.notify_all();
}

void FakeHttpPeer::leave() {
    std::lock_guard lock(mutex_);
    --inFlight_;
}

std::vector<RecordedRequest> FakeHttpPeer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t FakeHttpPeer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void FakeHttpPeer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void FakeHttpPeer::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_)
            return;
        stopped_ = true;
    }
    // The lock is released by now: handlers need mutex_ to get through leave, and joining with it
    // held would deadlock.
    stopping_.notify_all();
    inFlightChanged_.notify_all();
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

ScriptedAnswer FakeHttpPeer::answer(const RecordedRequest& request) {
    Rule rule;
    {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) {
            ScriptedAnswer next = std::move(queue_.front());
            queue_.pop_front();
            return next;
        }
        // The rule is copied and then called without the lock, so a slow rule does not hold up
        // other requests and may itself call methods of this object.
        rule = rule_;
    }
    if (rule)
        return rule(request);
    return {404, "not scripted"};
}

void FakeHttpPeer::waitUnlessStopping(std::chrono::milliseconds delay) {
    if (delay.count() <= 0)
        return;
    std::unique_lock lock(mutex_);
    // The predicate ignores spurious wake-ups and skips the wait when stop has already set the
    // flag.
    stopping_.wait_for(lock, delay, [this] { return stopped_; });
}

} // namespace peers
