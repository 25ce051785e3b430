#include "Common/http/HttpClient.h"
#include "TestServers.h"
#include "support/ScreenTest.h"

#include <QSslCertificate>
#include <QTemporaryFile>

namespace {

/// Against a TLS server that ends idle connections as lighttpd does, trusted through `tls/ca_file`.
class KeptConnections : public ScreenTest {
protected:
    void configure(Configuration& configuration) override
    {
        authority.open();
        authority.write(QSslCertificate(pem).toPem());
        authority.close();
        configuration.set("tls/ca_file", authority.fileName());
    }

    HttpResponse send(const QByteArray& method, Effect effect, const QString& path = "x")
    {
        std::optional<HttpResponse> response;
        HttpClient::send({.url = server.url(path),
                          .method = method,
                          .effect = effect,
                          .body = method == "GET" ? "" : "amount=1.00"},
                         {&owner, [&](const HttpResponse& each) { response = each; }});
        EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    /// The server ends its idle connections, and the news is on its way to the client.
    void idleLimitPasses()
    {
        server.idleLimitPasses();
        ASSERT_TRUE(waitUntil([&] { return server.isFlushed(); }));
    }

    int count(const QByteArray& method) const
    {
        return int(std::ranges::count(server.seen, method, &IdleClosingServer::Seen::method));
    }

    const QByteArray pem = selfSigned("IP:127.0.0.1");
    QTemporaryFile authority;
    IdleClosingServer server{pem};
};

TEST_F(KeptConnections, AReadAfterTheIdleLimitNeverFailsAndIsAnsweredOnce)
{
    constexpr int reads = 6;
    for (int read = 0; read < reads; ++read) {
        SCOPED_TRACE(read);
        const HttpResponse response = send("GET", Effect::Read);
        ASSERT_TRUE(response.isOk()) << (response.error ? response.error->description.toStdString() : "");
        EXPECT_EQ(response.body, "{}");
        idleLimitPasses();
    }
    EXPECT_EQ(count("GET"), reads);
    // A read went out on the connection that the server had just ended, and once more on a fresh one.
    EXPECT_EQ(server.connections, reads);
    EXPECT_GE(server.dropped, 1);
    EXPECT_LE(server.dropped, reads - 1);

    // Before the limit, the connection serves the next read too.
    send("GET", Effect::Read);
    send("GET", Effect::Read);
    EXPECT_EQ(server.connections, reads + 1);
}

TEST_F(KeptConnections, AChangeHasAFreshConnectionAndReachesTheServerOnce)
{
    ASSERT_TRUE(send("GET", Effect::Read).isOk());
    idleLimitPasses();
    const int droppedBefore = server.dropped;

    for (const QByteArray method : {"POST", "GET"}) {
        SCOPED_TRACE(method.toStdString());
        EXPECT_TRUE(send(method, Effect::Change).isOk());
        EXPECT_EQ(count(method), method == "GET" ? 2 : 1);
        EXPECT_EQ(server.seen.last().connection, server.connections - 1) << "a connection of its own";
        EXPECT_EQ(server.dropped, droppedBefore) << "never offered to a connection that was ended";
    }
    // Nor is its connection kept for another request.
    send("GET", Effect::Read);
    EXPECT_EQ(server.seen.last().connection, server.connections - 1);
}

TEST_F(KeptConnections, AFreshConnectionTakesUpTheTlsSessionOfAnEarlierOne)
{
    send("GET", Effect::Read);
    for (int change = 0; change < 3; ++change)
        send("POST", Effect::Change);
    EXPECT_EQ(server.connections, 4);
    EXPECT_EQ(server.resumed, 3);
}

TEST_F(KeptConnections, AHostHasAtMostSixConnectionsAtOnce)
{
    QList<HttpResponse> responses;
    for (int read = 0; read < 20; ++read)
        HttpClient::send({.url = server.url("x"), .effect = Effect::Read},
                         {&owner, [&](const HttpResponse& each) { responses << each; }});
    ASSERT_TRUE(waitUntil([&] { return responses.size() == 20; }));
    EXPECT_TRUE(std::ranges::all_of(responses, &HttpResponse::isOk));
    EXPECT_LE(server.connections, 6);
}

TEST_F(KeptConnections, ABodyThatCannotBeDecodedMayHaveBeenDone)
{
    server.reply = [](const IdleClosingServer::Seen&) {
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\n"
                          "Content-Length: 7\r\n\r\nnot gz!");
    };
    const HttpResponse response = send("POST", Effect::Change);
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->code, RequestError::ConnectionLost);
    EXPECT_TRUE(response.error->mayHaveBeenDone());
    EXPECT_EQ(count("POST"), 1);
}

} // namespace
