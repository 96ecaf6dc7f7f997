/*
 * Runs net::HttpBatch against fake HTTP peers to check how many exchanges overlap, that answers
 * are paired with ids, and that one failure does not spread to the others. Each test scripts a
 * peer, adds requests under ids of its own choosing, then drains the batch through runAll, which
 * calls wait() for as long as pending() is true. The assertions look answers up by id, so the
 * order in which exchanges finish does not matter.
 */
#include "net/HttpBatch.h"
#include "peers/FakeHttpPeer.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

net::HttpRequest requestTo(const std::string& baseUrl, const QString& path, int timeoutMs = 5000) {
    net::HttpRequest request;
    request.url = QUrl(QString::fromStdString(baseUrl) + path);
    request.timeoutMs = timeoutMs;
    return request;
}

// Every answer of the batch by its id.
QMap<int, net::HttpResponse> runAll(net::HttpBatch& batch) {
    QMap<int, net::HttpResponse> answers;
    // One wait() can bring several answers, so the outer loop asks again until the batch reports
    // nothing pending.
    while (batch.pending())
        for (auto& [id, response] : batch.wait())
            answers.insert(id, std::move(response));
    return answers;
}

// Answers each path with its own name after a while, so that exchanges overlap.
void answerByPath(peers::FakeHttpPeer& peer) {
    peer.setRule([](const peers::RecordedRequest& request) {
        return peers::ScriptedAnswer{200, "resposta " + request.path, 50ms};
    });
}

} // namespace

TEST(HttpBatchTest, RunsUpToTheLimitAtOnceAndGivesEachAnswerToItsId) {
    for (const int limit : {1, 3}) {
        peers::FakeHttpPeer peer;
        answerByPath(peer);
        peer.holdUntilInFlight(static_cast<std::size_t>(limit));
        net::HttpBatch batch(limit);
        // Seven requests exceed both limits: with limit 3, at least four must queue and be started
        // as earlier exchanges end.
        for (int id = 0; id < 7; ++id)
            batch.add(id, requestTo(peer.baseUrl(), QString("/c%1").arg(id)));

        const QMap<int, net::HttpResponse> answers = runAll(batch);

        ASSERT_EQ(answers.size(), 7) << "limit " << limit;
        for (int id = 0; id < 7; ++id) {
            EXPECT_TRUE(answers[id].ok()) << answers[id].failure().toStdString();
            EXPECT_EQ(answers[id].text(), QString("resposta /c%1").arg(id));
        }
        EXPECT_EQ(peer.maxInFlight(), static_cast<std::size_t>(limit));
        EXPECT_EQ(peer.requestCount(), 7u);
        EXPECT_FALSE(batch.pending());
        // Waiting on a drained batch must return an empty result rather than block.
        EXPECT_TRUE(batch.wait().empty());
    }
}

// A dead server, a time-out and an HTTP error end their own exchanges only.
TEST(HttpBatchTest, EachFailureStaysWithItsOwnExchange) {
    std::string deadUrl;
    {
        // The peer lives just long enough to lend its address; once the scope ends, the test
        // counts on nothing listening there.
        peers::FakeHttpPeer closed;
        deadUrl = closed.baseUrl();
    }
    peers::FakeHttpPeer peer;
    peer.setRule([](const peers::RecordedRequest& request) {
        if (request.path == "/lento")
            return peers::ScriptedAnswer{200, "tarde demais", 3s};
        if (request.path == "/erro")
            return peers::ScriptedAnswer{500, "falhou"};
        return peers::ScriptedAnswer{200, "ok"};
    });
    // The limit equals the number of requests, so the slow exchange does not keep another one from
    // starting.
    net::HttpBatch batch(4);
    batch.add(1, requestTo(deadUrl, "/x"));
    batch.add(2, requestTo(peer.baseUrl(), "/lento", 300));
    batch.add(3, requestTo(peer.baseUrl(), "/erro"));
    batch.add(4, requestTo(peer.baseUrl(), "/bom"));

    const QMap<int, net::HttpResponse> answers = runAll(batch);

    ASSERT_EQ(answers.size(), 4);
    // Status 0 means that no HTTP answer came; the reason is then in transportError.
    EXPECT_EQ(answers[1].status, 0);
    EXPECT_FALSE(answers[1].transportError.isEmpty());
    EXPECT_TRUE(answers[2].timedOut);
    EXPECT_EQ(answers[2].failure(), "Tempo limite de leitura esgotado (300 ms).");
    EXPECT_EQ(answers[3].status, 500);
    EXPECT_EQ(answers[3].body, "falhou");
    EXPECT_TRUE(answers[4].ok());
    EXPECT_EQ(answers[4].body, "ok");
}

TEST(HttpBatchTest, FollowsARedirectWhenTheRequestAsksForIt) {
    peers::FakeHttpPeer peer;
    peers::ScriptedAnswer moved{302, "movido"};
    moved.headers = {{"Location", peer.baseUrl() + "/novo"}};
    // Answers are queued in hop order: the 302 meets "/velho" and the 200 meets the request that
    // follows it. The caller still gets a single answer, under id 9.
    peer.enqueue(moved);
    peer.enqueue({200, "chegou"});
    net::HttpBatch batch(2);
    net::HttpRequest request = requestTo(peer.baseUrl(), "/velho");
    request.followRedirects = true;
    batch.add(9, request);

    const QMap<int, net::HttpResponse> answers = runAll(batch);

    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[9].body, "chegou");
    ASSERT_EQ(peer.requestCount(), 2u);
    EXPECT_EQ(peer.requests()[1].path, "/novo");
}
