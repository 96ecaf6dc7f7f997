/*
 * Runs one request at a time to its final answer, blocking the caller. run repeats perform for
 * each redirect, and perform drives a CurlExchange on the same easy handle until it completes or a
 * clock limit ends it.
 */
#include "net/CurlTransfer.h"

#include "net/CurlExchange.h"

namespace net {

struct CurlTransfer::Handles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
};

CurlTransfer::CurlTransfer() : handles_(std::make_unique<Handles>()) {
    initialiseCurl();
    handles_->multi = curl_multi_init();
    handles_->easy = curl_easy_init();
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(handles_->easy);
    curl_multi_cleanup(handles_->multi);
}

HttpResponse CurlTransfer::run(const HttpRequest& request) {
    // Started once for all hops, so redirects do not extend the deadline.
    QElapsedTimer started;
    started.start();
    HttpRequest hop = request;
    for (int redirects = 0;; ++redirects) {
        QUrl target;
        HttpResponse response = perform(hop, started, target);
        if (!followRedirect(hop, target, redirects, response))
            return response;
    }
}

HttpResponse CurlTransfer::perform(const HttpRequest& request, const QElapsedTimer& started,
                                   QUrl& redirect) {
    CurlExchange exchange(handles_->easy, request, started);
    curl_multi_add_handle(handles_->multi, handles_->easy);
    CURLcode result = CURLE_OK;
    for (int running = 1; running > 0;) {
        curl_multi_perform(handles_->multi, &running);
        if (running == 0 || exchange.clockLimitReached())
            break;
        waitForSockets(handles_->multi);
    }
    int queued = 0;
    // After a clock limit there is no message and the result stays CURLE_OK; finish goes by the
    // limit recorded in the exchange.
    while (CURLMsg* message = curl_multi_info_read(handles_->multi, &queued))
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    // The handle must leave the multi handle before the next hop can configure and add it again.
    curl_multi_remove_handle(handles_->multi, handles_->easy);
    return exchange.finish(result, redirect);
}

} // namespace net
