#include "Common/http/HttpClient.h"
#include "support/ScreenTest.h"

#include <QTcpServer>
#include <QTcpSocket>

using testing::ElementsAre;

namespace {

/// A server that keeps its connections open, sends its bodies in chunks and hands out a cookie. It notes
/// which connection each request came on, and can close its connections after answering.
class KeepingServer : public QTcpServer {
public:
    KeepingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            const int number = connections++;
            connect(socket, &QTcpSocket::readyRead, socket,
                    [this, socket, number] { answer(socket, number); });
        });
        listen(QHostAddress::LocalHost);
    }

    QString url(const QString& path) const
    {
        return QString("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }

    struct Seen {
        int connection;
        QByteArray head;
    };
    QList<Seen> seen;
    QList<int> connectionsSeen() const
    {
        QList<int> numbers;
        for (const Seen& each : seen)
            numbers << each.connection;
        return numbers;
    }
    int connections = 0;
    bool hangsUpAfterwards = false;
    /// Sent as it stands in place of the usual reply, when set.
    QByteArray scripted;

private:
    void answer(QTcpSocket* socket, int number)
    {
        QByteArray& unread = pending[socket];
        unread += socket->readAll();
        const qsizetype end = unread.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = unread.left(end);
        const QString lower = QString::fromLatin1(head.toLower());
        const qsizetype length =
            QRegularExpression("content-length: *(\\d+)").match(lower).captured(1).toLongLong();
        if (unread.size() < end + 4 + length)
            return;
        unread.remove(0, end + 4 + length);
        seen.append({number, head});
        if (!scripted.isEmpty())
            socket->write(scripted);
        else
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
                "Set-Cookie: visit="
                + QByteArray::number(seen.size())
                + "; Path=/\r\n\r\n"
                  "3\r\n{\"a\r\n4;note\r\n\":1}\r\n0\r\n\r\n");
        if (hangsUpAfterwards) {
            socket->flush();
            socket->disconnectFromHost();
        }
    }

    QMap<QTcpSocket*, QByteArray> pending;
};

class Connections : public ScreenTest {
protected:
    /// A request held on purpose, so that the clock may move past it.
    int stalledWork() override { return held; }
    int held = 0;

    HttpResponse send(const QString& url, const QByteArray& method = "GET")
    {
        std::optional<HttpResponse> response;
        // Here a GET reads and every other method changes something.
        HttpClient::send({.url = url,
                          .method = method,
                          .effect = method == "GET" ? Effect::Read : Effect::Change,
                          .body = method == "GET" ? "" : "a=1"},
                         {&owner, [&](const HttpResponse& each) { response = each; }});
        EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }
};

TEST_F(Connections, ReadsShareAKeptConnectionAndChangesOpenTheirOwn)
{
    KeepingServer server;
    for (const QByteArray method : {"GET", "GET", "POST", "GET", "PUT"}) {
        const HttpResponse response = send(server.url("x"), method);
        EXPECT_TRUE(response.isOk());
        EXPECT_EQ(response.body, "{\"a\":1}");
    }
    EXPECT_THAT(server.connectionsSeen(), ElementsAre(0, 0, 1, 0, 2));
    // The cookie of each reply goes with the next request, whichever connection it takes.
    EXPECT_FALSE(server.seen[0].head.contains("Cookie:"));
    EXPECT_TRUE(server.seen[2].head.contains("\r\nCookie: visit=2"));
    EXPECT_TRUE(server.seen[4].head.contains("\r\nCookie: visit=4"));
}

TEST_F(Connections, AConnectionThatWasClosedOrHasRestedIsNotUsedAgain)
{
    KeepingServer server;
    server.hangsUpAfterwards = true;
    std::optional<HttpResponse> second;
    HttpClient::send({.url = server.url("x"), .effect = Effect::Read},
                     {&owner, [&](const HttpResponse&) {
                          // At once, before the news of the close has come through.
                          HttpClient::send(
                              {.url = server.url("x"), .effect = Effect::Read},
                              {&owner, [&](const HttpResponse& response) { second = response; }});
                      }});
    ASSERT_TRUE(waitUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(second->isOk());

    server.hangsUpAfterwards = false;
    send(server.url("x"));
    advance(5s);
    EXPECT_TRUE(send(server.url("x")).isOk());
    EXPECT_THAT(server.connectionsSeen(), ElementsAre(0, 1, 2, 3));
}

TEST_F(Connections, AReplyWhoseFramingIsInDoubtIsNoSuccess)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* what;
        QByteArray reply;
        int code; ///< 0 where the reply is whole
        QByteArray body = {};
    } cases[] = {
        {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok", 0,
         "ok"},
        {"a length past any number", ok + "Content-Length: 99999999999999999999\r\n\r\nok",
         RequestError::ConnectionLost},
        {"a length with junk", ok + "Content-Length: 2x\r\n\r\nok", RequestError::ConnectionLost},
        {"a negative length", ok + "Content-Length: -2\r\n\r\nok", RequestError::ConnectionLost},
        {"two lengths", ok + "Content-Length: 2\r\nContent-Length: 4\r\n\r\nokay",
         RequestError::ConnectionLost},
        {"one length twice", ok + "Content-Length: 2\r\nContent-Length: 2\r\n\r\nok", 0, "ok"},
        {"chunks and a length",
         ok + "Content-Length: 9\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 0, "ok"},
        {"a coding inside the chunks", ok + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
         RequestError::ConnectionLost},
        {"a coding and a length", ok + "Transfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\nok",
         RequestError::ConnectionLost},
        {"a chunk size with junk", chunked + "2x\r\nok\r\n0\r\n\r\n", RequestError::ConnectionLost},
        {"a chunk longer than it said", chunked + "2\r\nokay\r\n0\r\n\r\n", RequestError::ConnectionLost},
        {"a chunk past the limit", chunked + "2\r\nok\r\n7fffffffffffffff\r\nok", RequestError::TooLarge},
        {"a status that is no number", "HTTP/1.1 2OO OK\r\nContent-Length: 0\r\n\r\n",
         RequestError::ConnectionLost},
        {"no status line", "{\"code\":\"0\"}", RequestError::ConnectionLost},
        {"no content, though a length", "HTTP/1.1 204 No Content\r\nContent-Length: 2\r\n\r\n", 0, ""},
    };
    KeepingServer server;
    server.hangsUpAfterwards = true;
    for (const auto& [what, reply, code, body] : cases) {
        SCOPED_TRACE(what);
        server.scripted = reply;
        const HttpResponse response = send(server.url("x"));
        EXPECT_EQ(response.error ? response.error->code : 0, code);
        EXPECT_EQ(response.body, body);
    }
}

TEST_F(Connections, TheRequestLineIsTheAddressAsBuiltAndNothingMore)
{
    KeepingServer server;
    const QString root = server.url("").chopped(1);
    const struct {
        QString url;
        QByteArray line;
    } cases[] = {
        {root + "?a=1", "GET /?a=1 HTTP/1.1"},
        {root + "//a/?b=%2F&c=&d=%E4%BD%A0+", "GET //a/?b=%2F&c=&d=%E4%BD%A0+ HTTP/1.1"},
        {root + "/p?", "GET /p? HTTP/1.1"},
        {root + "/p?e=%3D%26%25%23", "GET /p?e=%3D%26%25%23 HTTP/1.1"},
        {root + "/a\r\nInjected: 1?b=\r\nc", "GET /a%0D%0AInjected:%201?b=%0D%0Ac HTTP/1.1"},
    };
    for (const auto& [url, line] : cases) {
        SCOPED_TRACE(url.toStdString());
        send(url);
        ASSERT_FALSE(server.seen.isEmpty());
        const QList<QByteArray> lines = server.seen.last().head.split('\n');
        EXPECT_EQ(lines.first().trimmed(), line);
        EXPECT_FALSE(server.seen.last().head.contains("\nInjected"));
    }
}

TEST_F(Connections, ARequestThatNeverLeftIsToldFromOneWhoseReplyWasLost)
{
    QTcpServer gone;
    gone.listen(QHostAddress::LocalHost);
    const QString refusing = QString("http://127.0.0.1:%1/x").arg(gone.serverPort());
    gone.close();
    KeepingServer server;
    server.hangsUpAfterwards = true;

    for (const QByteArray method : {"GET", "POST"}) {
        SCOPED_TRACE(method.toStdString());
        const HttpResponse refused = send(refusing, method);
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.error->code, RequestError::CannotConnect);
        EXPECT_FALSE(refused.error->mayHaveBeenDone());

        server.scripted = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nok";
        const HttpResponse lost = send(server.url("x"), method);
        ASSERT_TRUE(lost.error);
        EXPECT_EQ(lost.error->code, RequestError::ConnectionLost);
        EXPECT_TRUE(lost.error->mayHaveBeenDone());

        // A server that sent the request on elsewhere had it, and may have done its work first.
        server.scripted = "HTTP/1.1 303 See Other\r\nLocation: " + refusing.toLatin1() + "\r\n\r\n";
        const HttpResponse redirected = send(server.url("x"), method);
        ASSERT_TRUE(redirected.error);
        EXPECT_TRUE(redirected.error->mayHaveBeenDone());
    }
}

TEST_F(Connections, ARequestThatTimesOutBeforeItLeavesWasNeverMade)
{
    // It takes the connection, and never answers the greeting of a secure one.
    QTcpServer mute;
    mute.listen(QHostAddress::LocalHost);
    QByteArray heard;
    QObject::connect(&mute, &QTcpServer::newConnection, &mute, [&] {
        QTcpSocket* socket = mute.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] { heard += socket->readAll(); });
    });

    std::optional<HttpResponse> response;
    HttpClient::send({.url = QString("https://127.0.0.1:%1/x").arg(mute.serverPort()), .method = "POST"},
                     {&owner, [&](const HttpResponse& each) { response = each; }});
    held = 1;
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    advance(60s);
    held = 0;
    ASSERT_TRUE(waitUntil([&] { return response.has_value(); }));
    ASSERT_TRUE(response->error);
    EXPECT_EQ(response->error->code, RequestError::CannotConnect);
    EXPECT_FALSE(response->error->mayHaveBeenDone());
}

TEST_F(Connections, AConnectionWithBytesBeyondItsReplyIsNotUsedAgain)
{
    KeepingServer server;
    const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    for (const QByteArray& beyond : {reply, QByteArray("\r\n"), QByteArray()}) {
        SCOPED_TRACE(beyond.toStdString());
        server.scripted = reply + beyond;
        EXPECT_EQ(send(server.url("x")).body, "ok");
    }
    EXPECT_EQ(send(server.url("x")).body, "ok");
    // Only the reply that ended where it said may lend its connection to the next request.
    EXPECT_THAT(server.connectionsSeen(), ElementsAre(0, 1, 2, 2));
}

} // namespace
