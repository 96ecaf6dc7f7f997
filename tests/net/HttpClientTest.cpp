#include "net/HttpClient.h"
#include "peers/FakeHttpPeer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

net::HttpRequest requestTo(const peers::FakeHttpPeer& peer, const QString& path) {
    net::HttpRequest request;
    request.url = QUrl(QString::fromStdString(peer.baseUrl()) + path);
    request.timeoutMs = 5000;
    return request;
}

} // namespace

TEST(HttpClientTest, SendsMethodHeadersBodyAndBasicAuth) {
    peers::FakeHttpPeer peer;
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
    EXPECT_TRUE(response.answered());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "falhou");
    EXPECT_TRUE(response.failure().startsWith("HTTP 500")) << response.failure().toStdString();
}

TEST(HttpClientTest, DecodesTheBodyByItsCharset) {
    peers::FakeHttpPeer peer;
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
        port = closed.port();
    }
    net::HttpRequest request;
    request.url = QUrl(QString("http://127.0.0.1:%1/x").arg(port));
    const net::HttpResponse response = net::HttpClient().send(request);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.transportError.isEmpty());
    EXPECT_EQ(response.failure(), response.transportError);
}

TEST(HttpClientTest, SlowAnswerPastTheTimeOutIsGivenUp) {
    peers::FakeHttpPeer peer;
    peer.enqueue({200, "tarde demais", 3s});
    net::HttpRequest request = requestTo(peer, "/lento");
    request.timeoutMs = 300;
    const net::HttpResponse response = net::HttpClient().send(request);
    EXPECT_TRUE(response.timedOut);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.failure(), "Tempo limite de leitura esgotado (300 ms).");
}
