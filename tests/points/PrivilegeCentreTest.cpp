#include "Common/Notifications.h"
#include "platform/clients/Analytics.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString SignIn = "health_center/sign.json";

using PrivilegeCentre = PageTest;

TEST_F(PrivilegeCentre, ItSignsInOnceADayAndShowsLevelMedalsAndTasks)
{
    logIn();
    QObject listener;
    int signedPosts = 0;
    Notifications::UserSignedChange.observe({&listener, [&] { ++signedPosts; }});

    open(routes::HealthTasks{});
    EXPECT_TRUE(shows("签到成功"));
    EXPECT_EQ(sandbox.count(SignIn), 1);
    EXPECT_EQ(signedPosts, 1);
    EXPECT_TRUE(shows("Lv.1"));
    EXPECT_TRUE(showsNow("经验值 62/100"));
    EXPECT_TRUE(showsNow("初来乍到"));
    EXPECT_TRUE(showsNow("积分商城"));
    EXPECT_TRUE(showsNow("新手任务"));
    shot("privilege-centre");

    // The finished registration, first in the reply, comes after the tasks still to do.
    EXPECT_FALSE(showsNow("注册账号"));
    scrollTo("注册账号");
    EXPECT_LT(rectOf("上传头像").top(), rectOf("注册账号").top());

    back();
    open(routes::HealthTasks{});
    advance(3s);
    EXPECT_EQ(sandbox.count(SignIn), 1);
    EXPECT_EQ(signedPosts, 1);

    // The sign-in was today's daily task, so it is done and waits below the others.
    tap("每日任务");
    scrollTo("每日签到");
    EXPECT_LT(rectOf("阅读健康资讯").top(), rectOf("每日签到").top());
}

TEST_F(PrivilegeCentre, ItsEntriesLeadToTheirPages)
{
    logIn();
    open(routes::HealthTasks{});
    advance(3s);
    tap("初来乍到");
    EXPECT_TRUE(opened<routes::Medal>());
    EXPECT_TRUE(shows("已拥有"));
    back();
    // The medals beyond the fifth are a drag away.
    EXPECT_FALSE(canTap("健步如飞"));
    const QPoint strip = rectOf("热心肠").center();
    drag(strip, strip - QPoint(250, 0));
    settle();
    tap("健步如飞");
    EXPECT_TRUE(opened<routes::Medal>());
    EXPECT_TRUE(shows("单日步数达到20000步"));
    back();
    tap("等级权益");
    EXPECT_TRUE(opened<routes::LevelRights>());
    back();
    tap("我的权益 >");
    EXPECT_TRUE(opened<routes::LevelRights>());
    back();
    tap("积分商城");
    EXPECT_TRUE(opened<routes::Shop>());
}

TEST_F(PrivilegeCentre, AToolWithAnEventReportsItAndAnEmptyToolRowTakesNoRoom)
{
    sandbox.answer("duibaBanner.json",
                   sandbox::ok(QJsonArray{QJsonObject{{"name", "每日抽奖"},
                                                      {"type", 0},
                                                      {"h5_url", sandbox.address() + "/pages/draw"},
                                                      {"umengEventName", "PrivilegeCenter_Draw_click"},
                                                      {"umengEventDes", "特权中心_抽奖点击"}}}));
    open(routes::HealthTasks{});
    tap("每日抽奖");
    EXPECT_EQ(Analytics::eventCount("PrivilegeCenter_Draw_click"), 1);
    back();

    sandbox.answer("duibaBanner.json", sandbox::ok(QJsonArray()));
    open(routes::HealthTasks{});
    EXPECT_TRUE(shows("成就勋章"));
    EXPECT_LT(rectOf("成就勋章").top(), 64 + 150 + 20);
}

TEST_F(PrivilegeCentre, AFailedTaskListOffersARetry)
{
    logIn();
    sandbox.fail("health_task.json", 503);
    open(routes::HealthTasks{});
    scrollTo("刷新重试");
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("新手任务"));
}

} // namespace
