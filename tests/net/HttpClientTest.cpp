/*
 * Checks one-shot exchanges through net::HttpClient: what is sent, how answers are decoded, how
 * redirects treat credentials, and how failures and limits are reported. Well-formed answers come
 * from FakeHttpPeer, which is scripted before the request and afterwards asked what it recorded.
 * Broken or endless answers come from RawTcpPeer, whose handler writes the bytes itself. Failed
 * exchanges come back as ordinary responses whose status, limit and failure() text are compared,
 * so the Portuguese messages are part of what is pinned here.
 */
#include "net/HttpClient.h"
#include "peers/FakeHttpPeer.h"
#include "peers/RawTcpPeer.h"

#include <QElapsedTimer>
#include <atomic>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The path may carry a query: it is joined to the base URL as text and QUrl splits it, so
// "/api/v1/itens?a=1" reaches the peer as path "/api/v1/itens" and query "a=1".
net::HttpRequest requestTo(const peers::FakeHttpPeer& peer, const QString& path) {
    net::HttpRequest request;
    request.url = QUrl(QString::fromStdString(peer.baseUrl()) + path);
    request.timeoutMs = 5000;
    return request;
}

} // namespace

TEST(HttpClientTest, SendsMethodHeadersBodyAndBasicAuth) {
    peers::FakeHttpPeer peer;
    // A 201 shows that ok() accepts a success status other than 200.
    peer.enqueue({201, "criado"});
    net::HttpRequest request = requestTo(peer, "/api/v1/itens?a=1");
    request.method = "POST";
    request.headers = {{"encode", "true"}, {"grupo", "G1"}};
    request.body = R"({"x":1})";
    request.basicAuth = true;
    request.user = "api";
    request.password = "segredo";

    const net::HttpResponse response = net::HttpClient().send(request);

    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.text(), "criado");
    ASSERT_EQ(peer.requestCount(), 1u);
    const peers::RecordedRequest sent = peer.requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api/v1/itens");
    EXPECT_EQ(sent.query, "a=1");
    EXPECT_EQ(sent.header("encode"), "true");
    EXPECT_EQ(sent.header("grupo"), "G1");
    EXPECT_EQ(sent.body, R"({"x":1})");
    EXPECT_EQ(sent.basicAuthUser, "api");
}

TEST(HttpClientTest, HttpErrorKeepsStatusAndBodyAndNamesTheStatus) {
    peers::FakeHttpPeer peer;
    peer.enqueue({500, "falhou"});
    const net::HttpResponse response = net::HttpClient().send(requestTo(peer, "/x"));
    EXPECT_FALSE(response.ok());
    // answered() and ok() differ here: a 500 is a complete answer from the server, though not a
    // successful one.
    EXPECT_TRUE(response.answered());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "falhou");
    EXPECT_TRUE(response.failure().startsWith("HTTP 500")) << response.failure().toStdString();
}

TEST(HttpClientTest, DecodesTheBodyByItsCharset) {
    peers::FakeHttpPeer peer;
    // The same word in two encodings: ISO-8859-1 uses one byte for each accented letter (E7, E3),
    // UTF-8 uses two (C3 A7, C3 A3). The second answer names no charset and must be read as UTF-8,
    // even though the same client has just handled a Latin-1 answer.
    peer.enqueue({200, "a\xE7\xE3o", 0ms, "text/xml; charset=ISO-8859-1"});
    peer.enqueue({200, "a\xC3\xA7\xC3\xA3o", 0ms, "text/xml"});
    net::HttpClient client;
    EXPECT_EQ(client.send(requestTo(peer, "/latin1")).text(), u"ação"_qs);
    EXPECT_EQ(client.send(requestTo(peer, "/utf8")).text(), u"ação"_qs);
}

TEST(HttpClientTest, UnreachableServerIsATransportError) {
    int port = 0;
    {
        peers::FakeHttpPeer closed;
        // The port is copied while the peer is alive; the request goes out after the peer's scope
        // has ended, when the connection should be refused.
        port = closed.port();
    }
    net::HttpRequest request;
    request.url = QUrl(QString("http://127.0.0.1:%1/x").arg(port));
    const net::HttpResponse response = net::HttpClient().send(request);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.transportError.isEmpty());
    // With no HTTP status to name, failure() gives the transport error unchanged.
    EXPECT_EQ(response.failure(), response.transportError);
}

namespace {

// Location is an absolute URL built from the given peer, which need not be the one that sends the
// redirect. That lets the same helper script redirects within a host and across hosts.
peers::ScriptedAnswer redirectTo(int status, const peers::FakeHttpPeer& peer,
                                 const std::string& path) {
    peers::ScriptedAnswer answer{status, "movido"};
    answer.headers = {{"Location", peer.baseUrl() + path}};
    return answer;
}

} // namespace

TEST(HttpClientRedirectTest, ARedirectKeepsTheMethodAndTheBody) {
    // Many clients turn a POST into a GET without a body after 301, 302 or 303. This one is
    // expected to repeat the method and the body for all five statuses, so changing that default
    // would break the first three cases.
    const std::pair<int, QByteArray> cases[] = {
        {301, "POST"}, {302, "POST"}, {303, "POST"}, {307, "PUT"}, {308, "PATCH"}};
    for (const auto& [status, method] : cases) {
        SCOPED_TRACE(status);
        // New peers for each case keep the request count and the recorded requests free of the
        // previous status.
        peers::FakeHttpPeer origin;
        peers::FakeHttpPeer target;
        origin.enqueue(redirectTo(status, target, "/novo"));
        target.enqueue({200, "chegou"});
        net::HttpRequest request = requestTo(origin, "/velho");
        request.method = method;
        request.body = R"({"pois":["P-1"]})";
        request.followRedirects = true;

        const net::HttpResponse response = net::HttpClient().send(request);

        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "chegou");
        ASSERT_EQ(target.requestCount(), 1u);
        const peers::RecordedRequest arrived = target.requests().front();
        EXPECT_EQ(arrived.method, method.toStdString());
        EXPECT_EQ(arrived.path, "/novo");
        EXPECT_EQ(arrived.body, R"({"pois":["P-1"]})");
    }
}

TEST(HttpClientRedirectTest, CredentialsNeverFollowARedirectToAnotherHost) {
    peers::FakeHttpPeer origin;
    peers::FakeHttpPeer other;
    net::HttpRequest request = requestTo(origin, "/a");
    request.method = "POST";
    request.body = "{}";
    // The credential is a plain header set by the caller, not basicAuth, so the client has to
    // recognise Authorization among the request's own headers in order to drop it.
    request.headers = {{"Authorization", "Bearer tok-secreto"}};
    request.followRedirects = true;
    net::HttpClient client;

    // The same host keeps them.
    origin.enqueue(redirectTo(302, origin, "/b"));
    // Both answers are queued on the same peer, so the last recorded request is the one that
    // followed the redirect.
    origin.enqueue({200, "ok"});
    EXPECT_EQ(client.send(request).status, 200);
    EXPECT_EQ(origin.requests().back().header("Authorization"), "Bearer tok-secreto");

    // Another host (here another port) gets the request without them.
    origin.enqueue(redirectTo(307, other, "/c"));
    other.enqueue({200, "ok"});
    EXPECT_EQ(client.send(request).status, 200);
    ASSERT_EQ(other.requestCount(), 1u);
    EXPECT_EQ(other.requests().back().header("Authorization"), "");
    // Dropping the header must not drop the payload: the body still arrives at the other host.
    EXPECT_EQ(other.requests().back().body, "{}");

    // A login, whose body is the credentials, does not go there at all.
    net::HttpRequest login = requestTo(origin, "/login");
    login.method = "POST";
    login.body = R"({"uuid":"9f1c2d3e"})";
    // The client cannot tell from the bytes that a body holds a credential; this flag says so and
    // makes a redirect to another host end the exchange.
    login.credentialsInBody = true;
    login.followRedirects = true;
    origin.enqueue(redirectTo(307, other, "/login"));
    const net::HttpResponse refused = client.send(login);
    // The refusal is reported as a failure of the client's own, with status 0, not as the 307 it
    // received.
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(refused.failure().contains("credenciais")) << refused.failure().toStdString();
    // The count is still 1 from the previous step, which shows that the login never reached the
    // other host.
    EXPECT_EQ(other.requestCount(), 1u);
}

TEST(HttpClientTest, TransportFailuresAreToldInTheInterfaceLanguage) {
    int closedPort = 0;
    {
        peers::FakeHttpPeer closed;
        closedPort = closed.port();
    }
    // Reading the request head before hanging up makes this an empty reply to a delivered request,
    // a different failure from the refused connection in the other case.
    peers::RawTcpPeer hangsUp([](peers::RawTcpPeer::Link& link) {
        if (link.readRequestHead())
            link.hangUp();
    });
    // The expected texts hold the Portuguese reason followed by the English one in brackets. They
    // are compared whole, so a change in either wording fails the test.
    const std::pair<QString, QString> cases[] = {
        {QString("http://127.0.0.1:%1/x").arg(closedPort), "Conexão recusada (Connection refused)"},
        {QString::fromStdString(hangsUp.baseUrl()) + "/x",
         "O servidor não respondeu nada (Server returned nothing (no headers, no data))"},
    };
    for (const auto& [url, reason] : cases) {
        net::HttpRequest request;
        request.url = QUrl(url);
        request.timeoutMs = 5000;
        EXPECT_EQ(net::HttpClient().send(request).failure(), reason) << url.toStdString();
    }
}

TEST(HttpClientTest, SlowAnswerPastTheTimeOutIsGivenUp) {
    peers::FakeHttpPeer peer;
    // The answer is due after 3 s and the request gives up after 300 ms, a gap wide enough that a
    // slow machine does not blur the result.
    peer.enqueue({200, "tarde demais", 3s});
    net::HttpRequest request = requestTo(peer, "/lento");
    request.timeoutMs = 300;
    const net::HttpResponse response = net::HttpClient().send(request);
    EXPECT_TRUE(response.timedOut);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.failure(), "Tempo limite de leitura esgotado (300 ms).");
}

// Peers that misbehave on purpose: each exchange must end by one of the request's limits, and
// the message names that limit.
namespace {

// The header block is left open on purpose: there is no blank line at the end, so each handler
// adds its own framing or padding and then closes the block.
const std::string kHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";

// Sets the three limits separately: idleMs bounds the silence between bytes, deadlineMs the whole
// exchange, and maxBody the size of the body. Each test makes one of them tight and leaves the
// others roomy, so that the reported limit is unambiguous.
net::HttpResponse sendTo(const peers::RawTcpPeer& peer, int idleMs, int deadlineMs,
                         qint64 maxBody = net::kDefaultMaxBodyBytes) {
    net::HttpRequest request;
    request.url = QUrl(QString::fromStdString(peer.baseUrl()) + "/x");
    request.timeoutMs = idleMs;
    request.deadlineMs = deadlineMs;
    request.maxBodyBytes = maxBody;
    return net::HttpClient().send(request);
}

} // namespace

TEST(HttpClientLimitsTest, APeerThatDripsIsCutOffByTheDeadline) {
    peers::RawTcpPeer peer([](peers::RawTcpPeer::Link& link) {
        if (!link.readRequestHead() || !link.send(kHead + "Content-Length: 100000\r\n\r\n"))
            return;
        // One byte every 50 ms stays well inside the 400 ms idle limit, so idling cannot end the
        // exchange. About 16 bytes of the announced 100000 have arrived when the 800 ms deadline
        // falls; the whole body would take some 5000 s.
        while (link.send("x") && link.pause(50ms)) {
        }
    });
    QElapsedTimer clock;
    clock.start();
    const net::HttpResponse response = sendTo(peer, 400, 800);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(response.limit, net::Limit::Deadline);
    EXPECT_TRUE(response.timedOut);
    // The peer did send a 200 status line, but an exchange cut off by a limit reports status 0, so
    // a partial answer cannot pass for a good one.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.failure(), "Tempo limite total da requisição esgotado (800 ms).");
}

TEST(HttpClientLimitsTest, APeerThatAcceptsAndStaysSilentIsCutOffByTheIdleTimeOut) {
    // The handler returns without hanging up, and the link has to stay open for the idle limit to
    // be what ends the exchange; a closed link would give the empty-reply message instead.
    peers::RawTcpPeer peer([](peers::RawTcpPeer::Link& link) { link.readRequestHead(); });
    const net::HttpResponse response = sendTo(peer, 300, 5000);
    EXPECT_EQ(peer.accepted(), 1);
    EXPECT_EQ(response.limit, net::Limit::Idle);
    EXPECT_EQ(response.failure(), "Tempo limite de leitura esgotado (300 ms).");
}

TEST(HttpClientLimitsTest, ABodyOverTheCapIsRefusedWithoutBeingReadWhole) {
    struct Case {
        const char* name;
        bool announcesLength;
        qint64 total;
    };
    // With an announced length the client can refuse from the headers. A chunked body gives no
    // total, so the client has to count what arrives and stop once it passes the cap of 1 << 20 =
    // 1048576 bytes; the peer offers 24 times that.
    for (const Case c : {Case{"announced", true, 300'000'000}, Case{"chunked", false, 24 << 20}}) {
        // The peer's handler adds to this counter while the test goes on, hence the atomic. It is
        // declared before the peer, which captures it by reference, so it is destroyed after the
        // peer.
        std::atomic<qint64> sent{0};
        peers::RawTcpPeer peer([&](peers::RawTcpPeer::Link& link) {
            const std::string framing = c.announcesLength
                                            ? "Content-Length: " + std::to_string(c.total) + "\r\n"
                                            : "Transfer-Encoding: chunked\r\n";
            if (!link.readRequestHead() || !link.send(kHead + framing + "\r\n"))
                return;
            const std::string block(64 * 1024, 'x');
            // The chunk size line is hexadecimal: 10000 is 65536, the 64 * 1024 bytes of the
            // block. Changing the block size means changing this text too.
            const std::string chunk = c.announcesLength ? block : "10000\r\n" + block + "\r\n";
            while (sent < c.total && link.send(chunk))
                sent += static_cast<qint64>(block.size());
        });
        const net::HttpResponse response = sendTo(peer, 5000, 20000, 1 << 20);
        EXPECT_EQ(response.limit, net::Limit::BodySize) << c.name;
        EXPECT_TRUE(response.body.isEmpty()) << c.name;
        EXPECT_EQ(response.failure(), "Resposta maior que o limite de 1048576 bytes.") << c.name;
        peer.stop();
        if (c.announcesLength) { // refused on the announced length alone
            // The bound is loose because blocks already handed to the socket buffers count as sent
            // even if the client never reads them.
            EXPECT_LT(sent.load(), 100'000'000) << c.name;
        }
    }
}

TEST(HttpClientLimitsTest, AHeaderBlockOverTheCapIsRefused) {
    struct Case {
        const char* name;
        int lines;
        int lineBytes;
    };
    // Two ways past 65536 bytes. Padded lines take 7 + 1000 + 2 = 1009 bytes each, so the 65th
    // crosses the cap. The giant line crosses it before any line end arrives, so a check made on
    // complete lines alone would come too late.
    for (const Case c : {Case{"many lines", 1000, 1000}, Case{"one giant line", 1, 1 << 20}}) {
        peers::RawTcpPeer peer([&](peers::RawTcpPeer::Link& link) {
            if (!link.readRequestHead() || !link.send(kHead))
                return;
            const std::string line = "X-Pad: " + std::string(c.lineBytes, 'a') + "\r\n";
            for (int i = 0; i < c.lines; ++i)
                if (!link.send(line))
                    return;
            // Completes a valid answer: without the cap the exchange would end as a 200 with body
            // "ok", so the refusal can come from nothing but the header size.
            link.send("Content-Length: 2\r\n\r\nok");
        });
        const net::HttpResponse response = sendTo(peer, 5000, 20000);
        EXPECT_EQ(response.limit, net::Limit::HeaderSize) << c.name;
        EXPECT_EQ(response.status, 0) << c.name;
        EXPECT_EQ(response.failure(), "Cabeçalho da resposta maior que o limite de 65536 bytes.")
            << c.name;
        peer.stop();
    }
}
