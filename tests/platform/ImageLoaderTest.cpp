#include "platform/pictures/ImageLoader.h"
#include "platform/controls/ImageView.h"
#include "support/SandboxTest.h"

#include <QtCore/qtestsupport_core.h>

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QImage squareOf(const QColor& color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// Serves "/<colour name>" as a square of that colour, and anything else as a web page.
class RemotePictures : public ScreenTest {
protected:
    RemotePictures()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(socket); });
        });
    }

    QString url(const QString& path) const
    {
        return QString("http://127.0.0.1:%1/").arg(server.serverPort()) + path;
    }

    QImage fetch(const QString& address, ImageLoader& loader = shared<ImageLoader>())
    {
        std::optional<QImage> result;
        loader.load(address, {&owner, [&](const QImage& image) { result = image; }});
        settle();
        return result.value();
    }

    qint64 diskSize(ImageLoader& loader)
    {
        qint64 size = -1;
        loader.diskSize({&owner, [&](qint64 bytes) { size = bytes; }});
        settle();
        return size;
    }

    QByteArrayList requests;

private:
    void answer(QTcpSocket* socket)
    {
        requests << socket->readAll();
        QBuffer body;
        if (const QColor color(QString(requests.last().split(' ').value(1).mid(1))); color.isValid())
            squareOf(color).save(&body, "PNG");
        else
            body.setData("<html>");
        socket->write("HTTP/1.1 200 OK\r\nSet-Cookie: who=1\r\nConnection: close\r\n\r\n" + body.data());
        socket->disconnectFromHost();
    }

    QTcpServer server;
};

TEST_F(RemotePictures, AreFetchedOnceAndKeptAcrossRunsUntilCleared)
{
    shared<ImageLoader>().load(url("red"));
    EXPECT_EQ(fetch(url("red")), squareOf(Qt::red));
    restart();
    EXPECT_EQ(fetch(url("red")), squareOf(Qt::red));
    EXPECT_EQ(requests.size(), 1);

    shared<ImageLoader>().clear();
    settle();
    EXPECT_EQ(diskSize(shared<ImageLoader>()), 0);
    fetch(url("red"));
    fetch(url("blue"));
    EXPECT_EQ(requests.size(), 3);
    EXPECT_FALSE(requests.last().toLower().contains("cookie"));
}

TEST_F(RemotePictures, OnlyPicturesFromTheWebAreLoaded)
{
    const QString local = profilePath("private.png");
    ASSERT_TRUE(squareOf(Qt::red).save(local));
    for (const QString& address : {"file://" + local, local, QString(), url("login-page")})
        EXPECT_TRUE(fetch(address).isNull()) << address.toStdString();
    EXPECT_EQ(diskSize(shared<ImageLoader>()), 0);
}

TEST_F(RemotePictures, TheDiskStaysWithinItsLimit)
{
    ImageLoader small(250);
    for (const char* color : {"red", "green", "blue", "black", "white", "yellow"})
        fetch(url(color), small);
    ImageLoader observer;
    EXPECT_THAT(diskSize(observer), testing::AllOf(testing::Gt(0), testing::Le(250)));
}

TEST_F(RemotePictures, AReusedViewNeverShowsItsEarlierPicture)
{
    const QImage placeholder = squareOf(Qt::gray);
    ImageView view;
    view.setImageWithURL(url("red"), placeholder);
    view.setImageWithURL(url("missing"), placeholder);
    settle();
    EXPECT_EQ(view.picture().bitmap(), placeholder);

    view.setImageWithURL(url("red"), placeholder);
    EXPECT_EQ(view.picture().bitmap(), squareOf(Qt::red)) << "a picture in memory shows without a flicker";
}

using DrippedPictures = SandboxTest;

TEST_F(DrippedPictures, ADownloadEndsAfterAMinuteHoweverSteadilyItComes)
{
    sandbox.drip("pictures/banner/drip", 5s);
    std::optional<QImage> picture;
    shared<ImageLoader>().load(sandbox.address() + "/pictures/banner/drip",
                               {&owner, [&](const QImage& image) { picture = image; }});
    settle();
    ASSERT_EQ(sandbox.stalledCount(), 1);
    for (int step = 1; step <= 11; ++step) {
        advance(5s);
        // Each byte reaches the loader before the clock moves on, as it would on a steady line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox.drippedBytes() == step; }));
        QTest::qWait(10);
    }
    EXPECT_FALSE(picture) << "after 55 s";
    advance(5s);
    settle();
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->isNull());
    EXPECT_TRUE(waitUntil([this] { return sandbox.stalledCount() == 0; })) << "the connection is closed";
}

} // namespace
