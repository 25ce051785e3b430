#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/time/OncePerDay.h"
#include "app/lifecycle/AppStore.h"
#include "home/ads/HomePopUpAd.h"
#include "platform/device/Outside.h"
#include "platform/device/Steps.h"
#include "platform/device/SystemNotifications.h"
#include "routes/MineRoutes.h"
#include "support/app/AppTest.h"

using namespace sandbox;

namespace {

struct WatchedHome : shell::Provides<shell::Home> {
    void jumpAppRequestData() override { ++reloads; }
    bool interstitialHasShow() const override { return true; }
    int reloads = 0;
};

class Living : public AppTest {
protected:
    void leaveAndReturn(Duration absence = {})
    {
        send({{"event", "background"}});
        Clock::setNow(Clock::now().addMSecs(absence.count()));
        send({{"event", "foreground"}});
    }

    void serverHasVersion(const QString& version, int mustUpdate)
    {
        sandbox.answer("app_getAppVersion.html", ok(QJsonObject{{"app_version", version},
                                                                {"plist_file_dir", "https://store.example/m"},
                                                                {"update_content", "更快\\r更稳"},
                                                                {"must_update", mustUpdate}}));
        shell::application().checkVersion();
        settle();
    }
};

TEST_F(Living, LeavingIsReportedAndReturningRefreshes)
{
    logIn();
    const Page* top = push(new Page);
    WatchedHome home;
    int activations = 0;
    Notifications::BecomeActive.observe({&owner, [&] { ++activations; }});
    sandbox.clearRequests();

    send({{"event", "background"}});
    EXPECT_FALSE(top->isShown());
    EXPECT_EQ(sandbox.count("user/userLeaveLog.html"), 1);

    Device::setBadgeNumber(3);
    send({{"event", "foreground"}});
    EXPECT_TRUE(top->isShown());
    EXPECT_EQ(Device::badgeNumber(), 0);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(home.reloads, 1);
    for (const QString path : {"user/set_token.json", "user/addUserLog.html", "deviceinfo/upload.html"})
        EXPECT_EQ(sandbox.count(path), 1) << path;

    leaveAndReturn(1h);
    EXPECT_FALSE(showsNow("跳过")) << "the home page's own advertisement is up";
}

TEST_F(Living, ThePedometerDotFollowsYesterdaysSteps)
{
    logIn();
    Device::simulateSteps(Clock::today().addDays(-1), {"iPhone", 600}); // too few for a reward
    leaveAndReturn();
    EXPECT_FALSE(ZVUser_Info::getUserInfo().isTimeRed);

    Device::simulateSteps(Clock::today().addDays(-1), {"iPhone", 9000});
    Device::simulateSteps(Clock::today().addDays(-1), {"Apple Watch", 12000});
    Notifications::UserStatusChanged.post();
    settle();
    EXPECT_EQ(sandbox.last("task/dailySportInfo.json")["stepNum"], "12000");
    EXPECT_TRUE(ZVUser_Info::getUserInfo().isTimeRed);

    sandbox.answer("task/dailySportInfo.json", QJsonObject{{"code", "busy"}});
    leaveAndReturn();
    EXPECT_TRUE(ZVUser_Info::getUserInfo().isTimeRed) << "a refusal changes nothing";

    OncePerDay::setTodayIsShowPrompt("Pedometer");
    leaveAndReturn();
    EXPECT_FALSE(ZVUser_Info::getUserInfo().isTimeRed);
}

TEST_F(Living, AScreenshotOffersToShareIt)
{
    const QStringList before = texts();
    send({{"event", "screenshot"}});
    EXPECT_THAT(texts(), testing::Contains(testing::Truly([&](const QString& text) {
                    return text.contains("分享") && !before.contains(text);
                })));
}

TEST(Versions, AreComparedPartByPart)
{
    for (const auto& [newer, older] : {std::pair{"2.10", "2.9"}, {"3", "2.9.9"}, {"2.9.1b", "2.9"}}) {
        EXPECT_TRUE(AppStore::judgeIsNewVersion(newer, older)) << newer;
        EXPECT_FALSE(AppStore::judgeIsNewVersion(older, newer)) << older;
    }
    EXPECT_FALSE(AppStore::judgeIsNewVersion("2.9.0.1", "2.9"));
}

TEST_F(Living, ANewVersionIsOfferedOnce)
{
    serverHasVersion(appVersion(), 1);
    EXPECT_FALSE(showsNow("发现新版本"));

    serverHasVersion("90.0", 0);
    EXPECT_TRUE(showsNow("更快更稳"));
    tap("取消");
    serverHasVersion("90.0", 1);
    EXPECT_FALSE(showsNow("发现新版本"));
    EXPECT_THAT(Device::openedAddresses(), testing::IsEmpty());

    serverHasVersion("91.0", 1);
    EXPECT_FALSE(canTap("取消"));
    tap("更新");
    EXPECT_THAT(Device::openedAddresses(), testing::ElementsAre(QUrl("https://store.example/app/quorin")));
}

TEST_F(Living, TheRatingPromptGivesWayToTheHomePopUp)
{
    sandbox.answer("invite_comment/comment_popup.json", ok(true));
    shared<HomePopUps>().showPopalert = true;
    AppStore::requestPJ();
    EXPECT_FALSE(showsNow("评价Quorin健康"));

    shared<HomePopUps>().showPopalert = false;
    AppStore::requestPJ();
    tap("我要吐槽");
    EXPECT_TRUE(opened<routes::Feedback>());
    EXPECT_TRUE(shared<HomePopUps>().showPJAlert);
}

} // namespace
