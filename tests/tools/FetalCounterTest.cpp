#include "platform/device/LocalNotifications.h"
#include "routes/ToolsRoutes.h"
#include "sandbox/server/Request.h"
#include "support/FullDisk.h"
#include "support/app/AppTest.h"
#include "tools/fetal/UQFetalMovementMainVC.h"

namespace {

class FetalCounter : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        logIn();
        open(routes::FetalMovement{});
    }

    UQFetalMovementMainVC& counter()
    {
        return *static_cast<UQFetalMovementMainVC*>(routes::find<routes::FetalMovement>());
    }
    void tapCounter() { tap("有胎动时点我"); }
};

TEST_F(FetalCounter, AnHourIsCountedByTheClockAndUploadedOnce)
{
    shot("fetal-idle");
    tap("开始计数");
    EXPECT_TRUE(showsNow("59:59"));
    shot("fetal-counting");

    tapCounter();
    tapCounter();
    EXPECT_EQ(counter().counted(), 1);
    EXPECT_TRUE(showsNow("5分钟内多次胎动只算一次有效哦"));
    advance(2s);
    EXPECT_FALSE(showsNow("5分钟内多次胎动只算一次有效哦"));

    // Ticks that never ran are made up from the clock.
    Clock::setNow(Clock::now().addSecs(296));
    advance(1s);
    EXPECT_TRUE(showsNow("55:00"));
    tapCounter(); // 299 seconds after the one counted
    EXPECT_EQ(counter().counted(), 1);
    advance(1s);
    tapCounter();
    EXPECT_EQ(counter().counted(), 2);
    shot("fetal-counted");

    sandbox.stall("saveFetalMovementRecord.json");
    send({{"event", "background"}});
    advance(1h);
    send({{"event", "foreground"}});
    EXPECT_TRUE(shows("2次/小时"));
    // Shown again while the upload is under way, the page sends nothing more.
    send({{"event", "background"}});
    send({{"event", "foreground"}});
    release();
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 1);
    const auto saved = sandbox.last("saveFetalMovementRecord.json");
    EXPECT_EQ(saved["count"], "2");
    EXPECT_EQ(saved["endtime"].toLongLong() - saved["starttime"].toLongLong(), 3600);
    shot("fetal-finished");

    tap("历史记录");
    EXPECT_TRUE(shows(
        QString("%1 - %2").arg(startTime().toString("HH:mm"), startTime().addSecs(3600).toString("HH:mm"))));
    shot("fetal-history");
    back();
    back(); // the hour is over: no question
    EXPECT_EQ(depth(), 0);
}

TEST_F(FetalCounter, AFailedUploadIsSentAgainWhenThePageIsShownAgain)
{
    tap("开始计数");
    sandbox.answer("saveFetalMovementRecord.json", sandbox::refuse("保存失败"));
    advance(1h);
    EXPECT_TRUE(shows("保存失败"));
    sandbox.restore("saveFetalMovementRecord.json");
    tap("胎动小科普");
    EXPECT_TRUE(shows("30～40次"));
    shot("fetal-science");
    back();
    tap("胎动小科普");
    back();
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2);
}

TEST_F(FetalCounter, AnHourWhoseReplyWasLostIsSentOnceMoreAndListedOnce)
{
    const QString hours =
        QString("%1 - %2").arg(startTime().toString("HH:mm"), startTime().addSecs(3600).toString("HH:mm"));
    tap("开始计数");
    tapCounter();
    sandbox.dropReply("saveFetalMovementRecord.json");
    advance(1h);
    EXPECT_TRUE(shows("1次/小时"));
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 1);

    sandbox.restore("saveFetalMovementRecord.json");
    tap("胎动小科普");
    back();
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2);
    tap("历史记录");
    EXPECT_TRUE(shows(hours));
    EXPECT_EQ(texts().count(hours), 1);
}

TEST_F(FetalCounter, EndingEarlyAsksFirstAndSendsNothing)
{
    tap("开始计数");
    back();
    EXPECT_TRUE(shows("现在退出，记录数据将不予保存，确定要结束吗？"));
    tap("我点错了");
    advance(10s);
    EXPECT_TRUE(showsNow("59:49"));
    tap("结束");
    tap("结束计数");
    EXPECT_TRUE(showsNow("开始计数"));
    EXPECT_EQ(depth(), 1);
    back();
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 0);
}

/// The whole application: for the alert of a reminder, and for what outlives a run.
class FetalReminder : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        logIn();
        open(routes::FetalMovement{});
    }
};

TEST_F(FetalReminder, AReminderIsSetAndItsAlertOpensTheCounter)
{
    tap("设置提醒不会忘");
    EXPECT_TRUE(shows("设置提醒"));
    shot("fetal-reminders");
    tap("中提醒");
    tap("取消");
    tap("设置提醒不会忘");
    EXPECT_EQ(sandbox.count("findFetalMovementRemind.json"), 1);
    tap("中提醒");
    tap("确定");
    EXPECT_EQ(sandbox.last("modifyFetalMovementRemind.json")["isopen"], "010");
    ASSERT_EQ(LocalNotifications::scheduled().size(), 1);

    back();
    advance(2h);
    tap("立即开始");
    EXPECT_TRUE(shows("开始计数"));
    EXPECT_EQ(depth(), 1);
}

/// An hour that the server did not take is kept in the profile, under its user, until it does.
TEST_F(FetalReminder, AnUnsentHourOutlivesThePageAndTheRunAndGoesUnderItsOwnUser)
{
    const QString hours =
        QString("%1 - %2").arg(startTime().toString("HH:mm"), startTime().addSecs(3600).toString("HH:mm"));
    tap("开始计数");
    tap("有胎动时点我");
    sandbox.fail("saveFetalMovementRecord.json");
    advance(1h);
    EXPECT_TRUE(shows("1次/小时"));
    back();
    EXPECT_TRUE(shows("本次记录尚未上传，联网后将自动补传"));
    shot("fetal-unsent");
    EXPECT_EQ(depth(), 0);
    sandbox.restore("saveFetalMovementRecord.json");
    logOut();

    restart();
    logIn("13900139000");
    send({{"event", "network"}, {"kind", "none"}});
    send({{"event", "network"}, {"kind", "4g"}});
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 1) << "another user's hour stays unsent";

    sandbox.fail("saveFetalMovementRecord.json");
    logIn();
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2);
    sandbox.restore("saveFetalMovementRecord.json");
    open(routes::FetalMovement{});
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 3);
    EXPECT_EQ(sandbox.last("saveFetalMovementRecord.json")["count"], "1");
    tap("历史记录");
    EXPECT_TRUE(shows(hours));
    back();
    back();
    open(routes::FetalMovement{});
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 3) << "a sent hour is forgotten";
}

TEST_F(FetalReminder, AnHourThatAFullPhoneCannotKeepIsSentWhileTheApplicationRuns)
{
    const QString unkept = "手机存储空间已满，本次记录未能保存，请联网后再离开";
    tap("开始计数");
    tap("有胎动时点我");
    sandbox.fail("saveFetalMovementRecord.json");
    {
        const FullDisk full;
        advance(1h);
        EXPECT_TRUE(shows(unkept));
    }
    shot("fetal-unkept");
    back();
    EXPECT_TRUE(shows(unkept));
    EXPECT_EQ(depth(), 0);

    sandbox.restore("saveFetalMovementRecord.json");
    send({{"event", "network"}, {"kind", "none"}});
    advance(3s);
    send({{"event", "network"}, {"kind", "wifi"}});
    advance(3s);
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2);
    EXPECT_EQ(sandbox.last("saveFetalMovementRecord.json")["count"], "1");
    restart();
    logIn();
    open(routes::FetalMovement{});
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2) << "a sent hour is forgotten";
}

TEST_F(FetalReminder, AnHourKeptOnlyInMemoryIsStoredOnceThereIsRoom)
{
    tap("开始计数");
    sandbox.fail("saveFetalMovementRecord.json");
    {
        const FullDisk full;
        advance(1h);
        EXPECT_TRUE(shows("手机存储空间已满"));
    }
    back();
    // The next hour finds room, and takes the first one along into the profile.
    open(routes::FetalMovement{});
    tap("开始计数");
    advance(1h);
    EXPECT_TRUE(shows("出了点小差错"));
    back();
    EXPECT_TRUE(shows("本次记录尚未上传，联网后将自动补传"));
    sandbox.restore("saveFetalMovementRecord.json");
    sandbox.clearRequests();

    restart();
    logIn();
    const auto sent = sandbox.requests("saveFetalMovementRecord.json");
    ASSERT_EQ(sent.size(), 2) << "both hours outlive the run";
    EXPECT_NE(sent[0]["starttime"], sent[1]["starttime"]);
}

TEST_F(FetalReminder, AKeptHourIsOnItsWayOnceThoughAskedForTwice)
{
    tap("开始计数");
    sandbox.answer("saveFetalMovementRecord.json", sandbox::refuse("保存失败"));
    advance(1h);
    EXPECT_TRUE(shows("保存失败"));
    sandbox.restore("saveFetalMovementRecord.json");
    sandbox.stall("saveFetalMovementRecord.json");
    // Sent again as the network comes back, and shown again meanwhile: still one request.
    send({{"event", "network"}, {"kind", "none"}});
    send({{"event", "network"}, {"kind", "wifi"}});
    tap("胎动小科普");
    back();
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2);
    release();
    tap("胎动小科普");
    back();
    back();
    EXPECT_FALSE(showsNow("本次记录尚未上传")) << "the hour went while the page stood";
    open(routes::FetalMovement{});
    EXPECT_EQ(sandbox.count("saveFetalMovementRecord.json"), 2);
}

TEST_F(FetalCounter, TheHistoryPagesPastFifteenAndTheCircleOpens)
{
    tap("历史记录");
    EXPECT_TRUE(shows("记录日期"));
    for (int i = 0; i < 4; ++i)
        fling({187, 600}, {187, 150});
    EXPECT_EQ(sandbox.count("findFetalMovementRecord.json"), 2);
    EXPECT_EQ(sandbox.last("findFetalMovementRecord.json")["pageNo"], "2");
    back();

    sandbox.answer("findFetalMovementRecord.json", sandbox::ok(QJsonArray()));
    tap("历史记录");
    EXPECT_TRUE(shows("暂无历史记录"));
    EXPECT_FALSE(showsNow("记录日期"));
    back();

    tap("孕妈圈");
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(shows("孕妈交流"));
}

TEST_F(FetalCounter, TheHistoryEndsOnlyAtAPageThatIsShortButNotEmpty)
{
    // Fifteen records in all.
    sandbox.answerWith("findFetalMovementRecord.json", [](sandbox::Request& r) {
        QJsonArray page;
        for (int i = 0; r.number("pageNo", 1) == 1 && i < 15; ++i)
            page << QJsonObject{
                {"starttime", 1773600000 - i * 86400}, {"endtime", 1773603600 - i * 86400}, {"count", 4}};
        return sandbox::ok(page);
    });
    tap("历史记录");
    EXPECT_TRUE(shows("记录日期"));
    const auto asked = [this] { return sandbox.count("findFetalMovementRecord.json"); };
    fetchMore();
    EXPECT_EQ(asked(), 2);
    fetchMore();
    EXPECT_EQ(asked(), 3) << "an empty page leaves the footer on";
    EXPECT_EQ(sandbox.last("findFetalMovementRecord.json")["pageNo"], "3");

    sandbox.fail("findFetalMovementRecord.json");
    fetchMore();
    EXPECT_EQ(asked(), 4);
    sandbox.restore("findFetalMovementRecord.json");
    sandbox.answer("findFetalMovementRecord.json",
                   sandbox::ok(QJsonArray{
                       QJsonObject{{"starttime", 1772000000}, {"endtime", 1772003600}, {"count", 2}}}));
    fetchMore();
    EXPECT_EQ(asked(), 5) << "so does a failure";
    EXPECT_EQ(sandbox.last("findFetalMovementRecord.json")["pageNo"], "4");
    fetchMore();
    EXPECT_EQ(asked(), 5) << "a page of one ends the list";
}

} // namespace
