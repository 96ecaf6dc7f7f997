#pragma once

#include "net/HttpClient.h"

namespace net {

// Whether the status sends the client to the address of its Location header.
bool isRedirect(int status);
// Same scheme, host and port.
bool sameOrigin(const QUrl& a, const QUrl& b);
// Why the exchange cannot follow a redirect to `target` after `redirectsSoFar` others: too
// many, a scheme other than HTTP(S) or from HTTPS down to HTTP, or credentials in the body
// going to another host. Empty when it can.
QString redirectRefusal(const HttpRequest& from, const QUrl& target, int redirectsSoFar);
// The request sent to `target`: the same method, headers and body; to another host without
// its Authorization header or Basic credentials.
HttpRequest redirectedRequest(HttpRequest from, const QUrl& target);

} // namespace net
