/*
 * Runs many requests side by side on one libcurl multi handle, up to a fixed number at a time. add
 * only queues; wait starts what fits, drives the transfers and returns as soon as at least one has
 * a final answer. An ended transfer either goes on to its redirect in the same place or frees its
 * handle for the next queued request. The caller repeats wait while pending is true.
 */
#include "net/HttpBatch.h"

#include "net/CurlExchange.h"

#include <algorithm>
#include <deque>

namespace net {

namespace {

// One exchange of the batch: its request as sent now (after any redirects) and its transfer.
struct Running {
    int id = 0;
    // The transfer keeps a pointer to this request, which is why Running objects are held by
    // unique_ptr: their addresses stay fixed when the vector grows or shrinks.
    HttpRequest hop;
    QElapsedTimer started;
    int redirects = 0;
    std::unique_ptr<CurlExchange> transfer;
};

using Finished = std::vector<std::pair<int, HttpResponse>>;

} // namespace

struct HttpBatch::State {
    int maxConcurrent = 1;
    CURLM* multi = nullptr;
    std::vector<CURL*> idle; // easy handles kept with their connections
    std::deque<std::pair<int, HttpRequest>> queued;
    std::vector<std::unique_ptr<Running>> running;

    // A handle is created only when none is idle, so there are no more of them than maxConcurrent.
    CURL* takeHandle() {
        if (idle.empty())
            return curl_easy_init();
        CURL* easy = idle.back();
        idle.pop_back();
        return easy;
    }

    void launch(Running& exchange, CURL* easy) {
        // On a redirect, the new exchange resets the handle before the assignment destroys the old
        // one and its header list.
        exchange.transfer = std::make_unique<CurlExchange>(easy, exchange.hop, exchange.started);
        curl_multi_add_handle(multi, easy);
    }

    void startQueued() {
        while (!queued.empty() && static_cast<int>(running.size()) < maxConcurrent) {
            auto exchange = std::make_unique<Running>();
            exchange->id = queued.front().first;
            exchange->hop = std::move(queued.front().second);
            queued.pop_front();
            // The deadline counts from here, so time spent in the queue is not charged to the
            // request.
            exchange->started.start();
            launch(*exchange, takeHandle());
            running.push_back(std::move(exchange));
        }
    }

    // Ends the transfer of running[index]: either it goes on to its redirect on the same
    // handle, or its answer is final.
    void end(std::size_t index, CURLcode result, Finished& finished) {
        Running& exchange = *running[index];
        CURL* easy = exchange.transfer->easy();
        curl_multi_remove_handle(multi, easy);
        QUrl target;
        HttpResponse response = exchange.transfer->finish(result, target);
        // The count passed is that of redirects already followed, 0 for the first. A followed
        // redirect keeps its place in running and its original clock.
        if (followRedirect(exchange.hop, target, exchange.redirects++, response)) {
            launch(exchange, easy);
            return;
        }
        finished.emplace_back(exchange.id, std::move(response));
        idle.push_back(easy);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The handle must belong to a running exchange; otherwise the result is running.size(), which
    // is no valid index.
    std::size_t indexOf(CURL* easy) const {
        const auto it = std::find_if(running.begin(), running.end(),
                                     [easy](const auto& r) { return r->transfer->easy() == easy; });
        return static_cast<std::size_t>(it - running.begin());
    }

    void collectDone(Finished& finished) {
        int queuedMessages = 0;
        // A message does not outlive the removal of its handle, so the handle and result are
        // passed by value before end removes it.
        while (CURLMsg* message = curl_multi_info_read(multi, &queuedMessages))
            if (message->msg == CURLMSG_DONE)
                end(indexOf(message->easy_handle), message->data.result, finished);
    }

    void collectClockLimits(Finished& finished) {
        // Goes backwards because end erases the entry: with 2 and 0 expired out of three, erasing
        // 2 leaves 1 and 0 in place.
        for (std::size_t index = running.size(); index-- > 0;)
            if (running[index]->transfer->clockLimitReached())
                end(index, CURLE_OK, finished);
    }
};

HttpBatch::HttpBatch(int maxConcurrent) : state_(std::make_unique<State>()) {
    initialiseCurl();
    // At least one place is needed, or queued requests would never start and pending would stay
    // true.
    state_->maxConcurrent = std::max(1, maxConcurrent);
    state_->multi = curl_multi_init();
}

// Running handles are taken out of the multi handle before their clean-up, and the multi handle
// goes last. Unfinished requests are dropped without an answer.
HttpBatch::~HttpBatch() {
    for (const auto& exchange : state_->running) {
        curl_multi_remove_handle(state_->multi, exchange->transfer->easy());
        curl_easy_cleanup(exchange->transfer->easy());
    }
    for (CURL* easy : state_->idle)
        curl_easy_cleanup(easy);
    curl_multi_cleanup(state_->multi);
}

void HttpBatch::add(int id, HttpRequest request) {
    state_->queued.emplace_back(id, std::move(request));
}

bool HttpBatch::pending() const {
    return !state_->queued.empty() || !state_->running.empty();
}

// Returns an empty list only when nothing was queued or running.
std::vector<std::pair<int, HttpResponse>> HttpBatch::wait() {
    Finished finished;
    state_->startQueued();
    while (finished.empty() && !state_->running.empty()) {
        int active = 0;
        curl_multi_perform(state_->multi, &active);
        // Completed transfers are collected before the clocks are checked, so an answer that has
        // just arrived is not reported as timed out.
        state_->collectDone(finished);
        state_->collectClockLimits(finished);
        state_->startQueued();
        if (finished.empty())
            waitForSockets(state_->multi);
    }
    // The exchanges started in place of those that ended go out now, not after the caller's
    // work on the answers; what they finish is read by the next wait.
    if (!state_->running.empty()) {
        int active = 0;
        curl_multi_perform(state_->multi, &active);
    }
    return finished;
}

} // namespace net
