/*
 * Decides whether a redirect may be followed and builds the request that follows it.
 * redirectRefusal only judges and words the refusal; redirectedRequest refuses nothing, so the
 * check has to come first. Both compare the target with the request's present address through
 * sameOrigin.
 */
#include "net/Redirects.h"

#include "shell/Textos.h"

namespace net {

namespace {

bool isHttp(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == "http" || scheme == "https";
}

// Host and port for a message: never the user information an address may carry.
QString hostAndPort(const QUrl& url) {
    // A missing port becomes 443 for HTTPS and 80 otherwise, so an address that spells out its
    // default port equals one that omits it; sameOrigin relies on this.
    const int port = url.port(url.scheme().toLower() == "https" ? 443 : 80);
    return url.host() + ":" + QString::number(port);
}

} // namespace

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           hostAndPort(a).compare(hostAndPort(b), Qt::CaseInsensitive) == 0;
}

QString redirectRefusal(const HttpRequest& from, const QUrl& target, int redirectsSoFar) {
    // The count leaves out the redirect being judged: with 9 before it a tenth is allowed, with 10
    // the eleventh is refused.
    if (redirectsSoFar >= kMaxRedirects)
        return shell::tr("Redirecionamentos demais (mais de %1).").arg(kMaxRedirects);
    const bool downgrade =
        from.url.scheme().toLower() == "https" && target.scheme().toLower() != "https";
    if (!isHttp(target) || downgrade)
        return shell::tr("Redirecionamento recusado para um endereço não seguro (%1://%2).")
            .arg(target.scheme(), hostAndPort(target));
    if (from.credentialsInBody && !sameOrigin(from.url, target))
        return shell::tr("Redirecionamento recusado: as credenciais da requisição não são "
                         "enviadas a outro servidor (%1).")
            .arg(hostAndPort(target));
    return {};
}

HttpRequest redirectedRequest(HttpRequest from, const QUrl& target) {
    // The comparison needs the old address, so it must run before from.url is replaced.
    // Credentials stripped here are gone from the returned request, and a further redirect built
    // from it cannot bring them back.
    if (!sameOrigin(from.url, target)) {
        from.headers.removeIf([](const QPair<QByteArray, QByteArray>& header) {
            return header.first.compare("Authorization", Qt::CaseInsensitive) == 0;
        });
        from.basicAuth = false;
        from.user.clear();
        from.password.clear();
    }
    from.url = target;
    return from;
}

} // namespace net
