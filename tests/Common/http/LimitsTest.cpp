#include "Common/http/ZVHTTPEngine.h"
#include "platform/pictures/ImageLoader.h"
#include "support/ScreenTest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

constexpr qint64 Megabyte = 1 << 20;

/// Answers each request with far more than anyone takes: a body that it says is a gigabyte and then
/// withholds, one that has no declared end and comes as fast as it is read, or a last chunk whose trailer
/// never ends.
class Flood : public QTcpServer {
public:
    enum Kind { Declared, Endless, EndlessTrailer };

    explicit Flood(Kind kind) : kind(kind)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { pour(socket); });
        });
        listen(QHostAddress::LocalHost);
    }

    QString url() const { return QString("http://127.0.0.1:%1/flood").arg(serverPort()); }

    qint64 sent = 0;

private:
    void answer(QTcpSocket* socket)
    {
        socket->readAll();
        switch (kind) {
        case Declared:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 1000000000\r\n\r\n");
            break;
        case Endless:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            break;
        case EndlessTrailer:
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
                "2\r\n[]\r\n0\r\nX-Trailer: ");
            break;
        }
        socket->write(QByteArray(1024, '['));
    }

    void pour(QTcpSocket* socket)
    {
        // A bounded flood, so that a client that reads everything still ends.
        if (kind == Declared || socket->bytesToWrite() > Megabyte || sent > 400 * Megabyte)
            return;
        sent += Megabyte;
        socket->write(QByteArray(Megabyte, '['));
    }

    const Kind kind;
};

/// Answers a request with its headers and then one byte each time it is told to, never ending the body.
class Trickle : public QTcpServer {
public:
    Trickle()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this] {
                socket->readAll();
                answered = true;
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n[");
            });
        });
        listen(QHostAddress::LocalHost);
    }

    QString url() const { return QString("http://127.0.0.1:%1/trickle").arg(serverPort()); }
    void drip() { socket->write(" "); }

    QPointer<QTcpSocket> socket;
    bool answered = false;
};

class Limits : public ScreenTest {
protected:
    /// The trickled request is held on purpose, so the clock may move past it.
    int stalledWork() override { return heldRequests; }

    int heldRequests = 0;
};

/// Waits, on the wall clock only, for at most ten seconds: the frozen clock stands still, so no time-out can
/// end the request meanwhile.
bool soon(const std::function<bool()>& condition, int rounds = 2000)
{
    for (int round = 0; round < rounds && !condition(); ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    return condition();
}

TEST_F(Limits, AReplyIsRefusedAsSoonAsItPassesItsLimitOrDeclaresThatItWill)
{
    for (const bool declares : {true, false}) {
        SCOPED_TRACE(declares ? "declared" : "endless");
        Flood flood(declares ? Flood::Declared : Flood::Endless);
        std::optional<RequestError> failure;
        ZVHTTPEngine::sharedEngine().httpRequestGetUrl(
            Effect::Read, flood.url(), {}, {&owner, [] {}},
            {&owner, [&](const RequestError& error) { failure = error; }});
        ASSERT_TRUE(soon([&] { return failure.has_value(); }));
        EXPECT_EQ(failure->code, RequestError::TooLarge);
        EXPECT_EQ(failure->message(), "服务器返回的数据过大");
        EXPECT_TRUE(failure->isAnswer()) << "a reply came, though no fit one";
        // Reading stopped at the limit, not once the flood had been taken in.
        EXPECT_LT(flood.sent, 100 * Megabyte);
    }
}

TEST_F(Limits, APictureIsRefusedAsSoonAsItPassesItsLimitOrDeclaresThatItWill)
{
    for (const bool declares : {true, false}) {
        SCOPED_TRACE(declares ? "declared" : "endless");
        Flood flood(declares ? Flood::Declared : Flood::Endless);
        std::optional<QImage> picture;
        shared<ImageLoader>().load(flood.url(), {&owner, [&](const QImage& image) { picture = image; }});
        ASSERT_TRUE(soon([&] { return picture.has_value(); }));
        EXPECT_TRUE(picture->isNull());
        EXPECT_LT(flood.sent, 60 * Megabyte);
    }
}

TEST_F(Limits, ATrailerWithoutEndIsRefusedWithoutBeingHeld)
{
    Flood flood(Flood::EndlessTrailer);
    std::optional<RequestError> failure;
    ZVHTTPEngine::sharedEngine().httpRequestGetUrl(
        Effect::Read, flood.url(), {}, {&owner, [] {}},
        {&owner, [&](const RequestError& error) { failure = error; }});
    ASSERT_TRUE(soon([&] { return failure.has_value(); }));
    EXPECT_EQ(failure->code, RequestError::ConnectionLost);
    EXPECT_LT(flood.sent, 10 * Megabyte);
}

TEST_F(Limits, ATrickleOfBytesDoesNotKeepAReplyComingForEver)
{
    Trickle trickle;
    std::optional<RequestError> failure;
    ZVHTTPEngine::sharedEngine().httpRequestGetUrl(
        Effect::Read, trickle.url(), {}, {&owner, [] {}},
        {&owner, [&](const RequestError& error) { failure = error; }});
    heldRequests = 1;
    ASSERT_TRUE(soon([&] { return trickle.answered; }));

    // Each byte comes well within the 20 s that the engine allows for silence.
    for (int byte = 0; byte < 4; ++byte) {
        ASSERT_TRUE(soon([&] { return trickle.socket->bytesToWrite() == 0; }));
        soon([] { return false; }, 20);
        EXPECT_FALSE(failure) << "after " << byte * 15 << " s";
        advance(byte < 3 ? 15s : 14s);
        trickle.drip();
    }
    ASSERT_TRUE(soon([&] { return trickle.socket->bytesToWrite() == 0; }));
    soon([] { return false; }, 20);
    EXPECT_FALSE(failure) << "after 59 s";
    advance(1s);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, RequestError::TimedOut);
    heldRequests = 0;
}

} // namespace
