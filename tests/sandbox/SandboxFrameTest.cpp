#include "platform/core/PendingWork.h"
#include "support/SandboxTest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtCore/qtestsupport_core.h>

using namespace sandbox;
using testing::ElementsAre;

namespace {

class SandboxFrame : public SandboxTest {
protected:
    /// The test driver waits for the reply, unless the sandbox holds it back.
    QNetworkReply* send(const QString& address, const QByteArray& form = {})
    {
        QNetworkRequest request(address.startsWith("http") ? address : sandbox.address() + address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setRawHeader("Mac", "");
        QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
        auto work = std::make_shared<std::optional<PendingWork>>(std::in_place);
        QObject::connect(reply, &QNetworkReply::finished, [work] { work->reset(); });
        settle();
        return reply;
    }

    static int statusOf(QNetworkReply* reply)
    {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    QNetworkAccessManager network;
};

TEST_F(SandboxFrame, LogsARequestAsItWasSent)
{
    const QByteArray longValue(20000, 'x');
    EXPECT_EQ(statusOf(send("/sandbox//clock?z=a%2Bb&a=&u=x?y", "name=%E5%BC%A0+1&long=" + longValue)), 200);

    const Received request = sandbox.last("sandbox/clock");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/sandbox//clock?z=a%2Bb&a=&u=x?y");
    EXPECT_EQ(request.parameters,
              (Pairs{{"z", "a+b"}, {"a", ""}, {"u", "x?y"}, {"name", "张 1"}, {"long", longValue}}));
    EXPECT_TRUE(request.hasHeader("mac"));
}

TEST_F(SandboxFrame, TheLongestMatchingFaultAnswersUntilItIsRestored)
{
    sandbox.fail(Sandbox::everyPath, 503);
    sandbox.answerRaw("clock", "<p>", "text/html");
    EXPECT_EQ(send("/sandbox/clock")->readAll(), "<p>");
    EXPECT_EQ(statusOf(send(sandbox.otherAddress() + "/sandbox/sms")), 503);

    sandbox.restore();
    EXPECT_TRUE(send("/sandbox/clock")->readAll().contains("2026-03-16 10:00:00"));
}

TEST_F(SandboxFrame, ASamplePageSaysWhatItsTitleOrNamePromises)
{
    const QString filler = "健康来自每天的小习惯。";
    const struct {
        QString address;
        QString says;
    } cases[] = {
        {"/pages/ad-7202?title=%E7%AD%BE%E5%88%B0%E5%81%A5%E5%BA%B7%E7%A4%BC", "每天签到领积分"},
        {"/pages/sponsor?title=%E6%9A%96%E5%BF%83%E8%90%A5%E5%85%BB%E9%A4%90", "按医嘱配餐"},
        {"/pages/sponsor?title=%E5%AE%89%E7%A6%BE%E5%81%A5%E5%BA%B7%E4%BD%93%E6%A3%80", "体检套餐"},
        {"/pages/hospital?title=%E5%9F%8E%E8%A5%BF%E5%8C%BB%E9%99%A2", "城西医院设有门诊"},
        {"/pages/service3?title=%E7%88%B6%E6%AF%8D%E4%BD%93%E6%A3%80", "每年一次体检"},
        {"/pages/topic301", "记下每一点进步"},
        {"/pages/hospital-content?title=" + QUrl::toPercentEncoding("院内导航"), "医院自己的“院内导航”内容"},
        {"/pages/flu", filler},
        {"/pages/note?text=%3Cb%3E", "<p>&lt;b&gt;</p>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.address.toStdString());
        const QString page = QString::fromUtf8(send(each.address)->readAll());
        EXPECT_TRUE(page.contains(each.says));
        EXPECT_EQ(page.contains(filler), each.says == filler);
    }
}

TEST_F(SandboxFrame, SampleDatesFollowTheSandboxsDay)
{
    sandbox.call("sandbox/clock", {{"now", "2026-12-29T10:00:00"}});
    const QString token = text(sandbox.addAccount()["token"]);
    const QJsonArray reports = sandbox.call("h5/home/reports.json", {{"token", token}})["result"].toArray();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0]["date"], "2026年12月27日");
    EXPECT_EQ(reports[1]["date"], "2026年12月29日");

    const QJsonArray comments =
        sandbox.call("hos/departhealthplan/getPlanCommentList.json", {{"planid", "301"}})["result"].toArray();
    ASSERT_FALSE(comments.isEmpty());
    EXPECT_EQ(comments.first()["time"], "2026-12-27 20:31");
}

TEST_F(SandboxFrame, ASamplePagesPictureShowsWhatItsTitleIsAbout)
{
    const struct {
        QString address;
        QString icon;
    } cases[] = {
        // Chosen by the title whatever the address is called.
        {"/pages/test-2?title=" + QUrl::toPercentEncoding("睡眠质量测评"), "bedtime"},
        {"/pages/food-1?title=" + QUrl::toPercentEncoding("降压药怎么吃"), "medication"},
        {"/pages/x?title=" + QUrl::toPercentEncoding("宝宝接种须知"), "child_care"},
        // An icon the address names comes first.
        {"/pages/test-2?icon=spa&title=" + QUrl::toPercentEncoding("睡眠质量测评"), "spa"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.address.toStdString());
        const QString page = QString::fromUtf8(send(each.address)->readAll());
        EXPECT_TRUE(page.contains("&amp;icon=" + each.icon + "\""));
    }
}

TEST_F(SandboxFrame, AStalledRequestIsOvertakenThenReleasedOrForgotten)
{
    sandbox.stallNext("clock");
    QNetworkReply* late = send("/sandbox/clock");
    EXPECT_TRUE(send("/sandbox/clock")->isFinished());
    EXPECT_FALSE(late->isFinished());
    release();
    EXPECT_EQ(statusOf(late), 200);

    sandbox.stall("clock");
    QNetworkReply* abandoned = send("/sandbox/clock");
    EXPECT_EQ(sandbox.stalledCount(), 1);
    abandoned->abort();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sandbox.stalledCount() == 0; }));
}

TEST_F(SandboxFrame, ADroppedReplyDoesTheWorkAndClosesWithoutAByteUntilRestored)
{
    sandbox.dropReply("clock");
    // A socket of its own, since a client library might send the request again.
    const auto exchange = [&](const QByteArray& form) {
        QTcpSocket socket;
        socket.connectToHost(QUrl(sandbox.address()).host(), QUrl(sandbox.address()).port());
        socket.write("POST /sandbox/clock HTTP/1.1\r\nHost: sandbox\r\nContent-Type: "
                     "application/x-www-form-urlencoded\r\nContent-Length: "
                     + QByteArray::number(form.size()) + "\r\n\r\n" + form);
        QByteArray reply;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            reply += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }));
        return reply + socket.readAll();
    };

    EXPECT_EQ(exchange("now=2026-12-29T10:00:00"), "");
    EXPECT_EQ(sandbox.count("clock"), 1);
    EXPECT_TRUE(sandbox.call("sandbox/clock")["result"].toString().startsWith("2026-12-29"));

    sandbox.restore("clock");
    EXPECT_TRUE(exchange("").startsWith("HTTP/1.1 200"));
}

TEST_F(SandboxFrame, ADrippedReplyComesAByteEachIntervalOfTheClockUntilReleased)
{
    sandbox.answerRaw("drip.json", "[1, 2]");
    sandbox.drip("drip.json", 5s);
    QNetworkReply* reply = send("/drip.json");
    EXPECT_EQ(sandbox.stalledCount(), 1);
    QTest::qWait(50);
    EXPECT_EQ(reply->bytesAvailable(), 0);

    advance(5s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->bytesAvailable() == 1; }));
    advance(10s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->bytesAvailable() == 3; }));
    QTest::qWait(50);
    EXPECT_EQ(reply->bytesAvailable(), 3);

    release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->readAll(), "[1, 2]");
    EXPECT_EQ(sandbox.stalledCount(), 0);
    EXPECT_TRUE(send("/drip.json")->isFinished()) << "a released path drips no more";
}

TEST_F(SandboxFrame, AnUnknownPathIsRefusedAndRecorded)
{
    Sandbox other;
    EXPECT_EQ(statusOf(send(other.address() + "/V2.0/nothing.html?a=1")), 404);
    EXPECT_THAT(other.unknownPaths(), ElementsAre("V2.0/nothing.html"));
}

TEST_F(SandboxFrame, StateSurvivesARestartOnAnotherPort)
{
    const QTemporaryDir state;
    auto first = std::make_unique<Sandbox>(Options{.stateFolder = state.path()});
    const QJsonObject before = first->addAccount();

    Sandbox second({.stateFolder = state.path()});
    const QJsonObject after = second.addAccount();
    EXPECT_EQ(after["token"], before["token"]);
    EXPECT_TRUE(after["img_url"].toString().startsWith(second.address() + '/'));
}

TEST_F(SandboxFrame, APictureHasTheOrderedSizeAndDependsOnlyOnItsSeed)
{
    const auto picture = [&](const QString& name) {
        return QImage::fromData(send("/pictures/" + name + "?w=90&h=60")->readAll());
    };
    for (const QString kind : {"banner", "article", "icon", "avatar", "doctor", "hospital"}) {
        const QImage first = picture(kind + "/spa");
        EXPECT_EQ(first.size(), QSize(90, 60)) << kind.toStdString();
        EXPECT_TRUE(first == picture(kind + "/spa")) << kind.toStdString();
        EXPECT_FALSE(first == picture(kind + "/wifi")) << kind.toStdString();
    }
}

TEST_F(SandboxFrame, PlaceholdersFollowTheClock)
{
    sandbox.withState([](Backend& backend) {
        EXPECT_EQ(backend.expand("{{now-2h}} {{now+3d|M月d日}} {{now|s}} {{address}}"),
                  "2026-03-16 08:00:00 3月19日 1773626400 " + backend.address);
    });
}

} // namespace
