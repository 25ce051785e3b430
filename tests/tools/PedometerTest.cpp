#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "platform/device/Steps.h"
#include "routes/ToolsRoutes.h"
#include "support/app/AppTest.h"
#include "tools/pedometer/PedometerController.h"

#include <QPainter>

namespace {

bool isRed()
{
    return ZVUser_Info::getUserInfo().isTimeRed;
}

using Pedometer = AppTest;

TEST_F(Pedometer, YesterdaysRewardIsClaimedOnceAndTheCardIsShared)
{
    logIn();
    Notifications::UserStatusChanged.post();
    settle();
    EXPECT_TRUE(isRed());

    open(routes::Pedometer{});
    EXPECT_FALSE(isRed());
    EXPECT_TRUE(shows("3268步"));
    EXPECT_TRUE(shows("8642步"));
    EXPECT_EQ(sandbox.last("task/dailySportInfo.json")["stepNum"], "8642");
    shot("pedometer");
    tap("立即去领取健康金");
    EXPECT_TRUE(shows("已成功领取0.86健康金"));
    EXPECT_EQ(sandbox.last("task/getDailySportAmount.json").keys(), QStringList{"stepNum"});
    shot("pedometer-claimed");

    tap("分享");
    EXPECT_TRUE(shows("分享最多可得0.8健康金"));
    shot("pedometer-share");
    tap("微博");
    tap("模拟发送");
    EXPECT_TRUE(shows("分享获取健康金成功"));
    EXPECT_EQ(sandbox.count("task/shareSportTask.json"), 1);

    back();
    open(routes::Pedometer{});
    EXPECT_TRUE(shows("已成功领取0.86健康金"));
    EXPECT_FALSE(canTap("已成功领取0.86健康金"));
}

TEST_F(Pedometer, RefusedClaimsShowTheServersWords)
{
    logIn();
    open(routes::Pedometer{});
    sandbox.answer("task/getDailySportAmount.json", sandbox::refuse("今天的奖励已经发完了", "20087"));
    tap("立即去领取健康金");
    EXPECT_TRUE(shows("今天的奖励已经发完了"));
    EXPECT_FALSE(canTap("今天的奖励已经发完了"));

    back();
    open(routes::Pedometer{});
    sandbox.answer("task/getDailySportAmount.json", sandbox::refuse("活动太火爆了", "5"));
    tap("立即去领取健康金");
    EXPECT_TRUE(canTap("活动太火爆了")) << "another refusal leaves the button enabled";

    // A missing or non-numeric code is no acceptance.
    for (const QJsonValue& code : {QJsonValue(QJsonValue::Undefined), QJsonValue("ok")}) {
        QJsonObject reply{{"result", 0.5}};
        if (!code.isUndefined())
            reply["code"] = code;
        back();
        open(routes::Pedometer{});
        sandbox.answer("task/getDailySportAmount.json", reply);
        tap("立即去领取健康金");
        settle();
        EXPECT_FALSE(showsNow("已成功领取")) << code.toString().toStdString();
    }

    back();
    Device::simulateSteps(Clock::today().addDays(-1), {"iPhone", 640});
    open(routes::Pedometer{});
    EXPECT_TRUE(shows("走1000步就能获得奖金噢"));
}

TEST_F(Pedometer, ALoggedOutUserIsAskedToLogIn)
{
    open(routes::Pedometer{});
    EXPECT_TRUE(shows("3268步"));
    EXPECT_EQ(sandbox.count("task/dailySportInfo.json"), 0);
    tap("登录就能领奖金");
    EXPECT_TRUE(shows("密码登录"));
}

TEST_F(Pedometer, ADeviceWithoutAStepStoreSaysSoAndTheReadThatFollowsFails)
{
    logIn();
    Runtime::current().configuration.set("device/simulated", "false");
    open(routes::Pedometer{});
    EXPECT_TRUE(showsNow("该设备不支持HealthKit"));
    shot("pedometer-no-steps");
    EXPECT_FALSE(showsNow("获取步数权限失败")) << "one notice at a time";
    EXPECT_TRUE(shows("获取步数权限失败"));
    advance(3s);
    EXPECT_EQ(sandbox.count("task/dailySportInfo.json"), 0);
    EXPECT_TRUE(showsNow("0步"));
    EXPECT_TRUE(showsNow("没有数据"));
}

TEST_F(Pedometer, OnlyAShareBegunHereEarnsTheRewardOrSaysItFailed)
{
    logIn();
    open(routes::Pedometer{});
    ASSERT_TRUE(shows("立即去领取健康金"));
    open(routes::FetalMovement{});
    for (const QString outcome : {"模拟出错", "模拟发送"}) {
        tap("分享");
        tap("微博");
        tap(outcome);
        advance(3s);
        EXPECT_FALSE(showsNow("分享失败!")) << outcome.toStdString();
    }
    EXPECT_EQ(sandbox.count("task/shareSportTask.json"), 0);
    back();

    tap("分享");
    tap("QQ");
    tap("模拟出错");
    EXPECT_TRUE(shows("分享失败!"));
    EXPECT_EQ(sandbox.count("task/shareSportTask.json"), 0);
}

TEST_F(Pedometer, ALogoutTakesThePreviousUsersRewardAway)
{
    logIn();
    open(routes::Pedometer{});
    tap("立即去领取健康金");
    ASSERT_TRUE(shows("已成功领取0.86健康金"));
    sandbox.stall("task/dailySportInfo.json");
    logOut();
    EXPECT_TRUE(canTap("登录就能领奖金"));
    EXPECT_FALSE(showsNow("已成功领取"));

    // A reply that was asked for the previous user is not shown to the next one.
    logIn();
    logOut();
    release();
    EXPECT_TRUE(canTap("登录就能领奖金"));
    EXPECT_FALSE(showsNow("已成功领取"));
}

TEST_F(Pedometer, TheShareCardShowsTheCountInRed)
{
    const QImage card = PedometerController::shareCard(12345);
    EXPECT_EQ(card.size(), QSize(750, 1148));
    // The digits are red in the card's white panel.
    bool hasRed = false;
    for (int y = 488; y < 568 && !hasRed; ++y)
        for (int x = 214; x < 534 && !hasRed; ++x)
            hasRed = card.pixelColor(x, y).red() > 200 && card.pixelColor(x, y).green() < 120;
    EXPECT_TRUE(hasRed);
}

} // namespace
