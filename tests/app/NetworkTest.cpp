#include "Common/shell/Network.h"
#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "app/network/NetworkRating.h"
#include "app/network/SpeedUpOffers.h"
#include "platform/controls/Popup.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"
#include "routes/AccountRoutes.h"
#include "routes/WebRoutes.h"
#include "sandbox/server/Accounts.h"
#include "services/WifiAlerts.h"
#include "support/app/AppTest.h"

using namespace sandbox;

namespace {

class Networks : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        advance(2s);
    }

    void moveTo(const QString& kind, const QString& wifiName = {})
    {
        send({{"event", "network"}, {"kind", kind}, {"name", wifiName}});
        advance(3s);
    }

    void becomeInPatient()
    {
        logIn();
        ZVUser_Info::getUserInfo().is_in_hospital = "1";
        ZVUser_Info::getUserInfo().is_speed_bill_user = "0";
        UserDefaults::remove(SpeedUpOffers::InPatientOfferKey);
    }
};

TEST_F(Networks, LeavingTheHospitalsWifiGivesAnAlertThatNamesTheNewNetwork)
{
    QList<NetworkState> announced;
    Notifications::AppNetChanged.observe({&owner, [&](NetworkState state) { announced << state; }});

    send({{"event", "network"}, {"kind", "2g"}});
    advance(2900ms);
    EXPECT_FALSE(showsNow("将消耗流量"));
    advance(100ms);
    EXPECT_TRUE(showsNow("您当前连接网络为2G,将消耗流量，请注意！"));
    EXPECT_EQ(announced.last(), NetworkState::Cellular2G);
    shot("cellular-alert");
    tap("知道了");

    moveTo("wifi");
    EXPECT_EQ(shell::network().status(), NetworkState::HospitalWifi);
    moveTo("none");
    EXPECT_TRUE(showsNow("当前网络错误，去设置下网络吧~"));
    moveTo("4g");
    EXPECT_TRUE(showsNow("您当前连接网络为4G,将消耗流量，请注意！"));
}

TEST_F(Networks, AFailedAccessPointCheckIsAskedAgainOneAtATime)
{
    sandbox.fail("ap.html");
    restart();
    advance(2s);
    EXPECT_TRUE(shows("未连接Quorin网络"));
    EXPECT_EQ(shell::network().status(), NetworkState::OtherWifi);

    // The server is back: a pull on home asks again, and a second pull meanwhile adds no check.
    sandbox.restore("ap.html");
    sandbox.stall("ap.html");
    const int before = sandbox.count("ap.html");
    pullDown();
    settle();
    pullDown();
    settle();
    EXPECT_EQ(sandbox.count("ap.html"), before + 1);
    release();
    advance(1s);
    EXPECT_EQ(shell::network().status(), NetworkState::HospitalWifi);
    EXPECT_FALSE(showsNow("未连接Quorin网络"));

    // Once a check has succeeded a pull asks nothing more of the access point.
    const int afterSuccess = sandbox.count("ap.html");
    pullDown();
    advance(1s);
    EXPECT_EQ(sandbox.count("ap.html"), afterSuccess);

    // A failure on the way to another network is mended by the next change.
    sandbox.fail("ap.html");
    moveTo("wifi", "Quorin-2F");
    EXPECT_EQ(shell::network().status(), NetworkState::OtherWifi);
    sandbox.restore("ap.html");
    moveTo("wifi", "Quorin-3F");
    advance(1s);
    EXPECT_EQ(shell::network().status(), NetworkState::HospitalWifi);
    EXPECT_FALSE(showsNow("未连接Quorin网络"));
}

TEST_F(Networks, OtherWaysToACellularNetworkGiveAPassingWarning)
{
    moveTo("wifi", "Home");
    EXPECT_EQ(shell::network().status(), NetworkState::OtherWifi);
    moveTo("3g");
    EXPECT_TRUE(showsNow("您当前连接网络为3G,将消耗流量，"));
    EXPECT_TRUE(showsNow("请注意！"));
    EXPECT_FALSE(canTap("知道了"));

    moveTo("4g");
    EXPECT_TRUE(showsNow("已接入4G网络"));
    shot("cellular-warning");
    advance(2s);
    EXPECT_FALSE(showsNow("将消耗流量"));
}

TEST_F(Networks, TheFollowAlertSparesTheHomePageAndShowsOncePerChange)
{
    const auto ask = [this] {
        shell::network().showUqAlert("湖滨医院");
        return bool(showsNow("关注院方微信公众号\"湖滨医院\""));
    };
    EXPECT_FALSE(ask());
    shell::tabs().select(Tab::News);
    EXPECT_TRUE(ask());
    shot("follow-alert");

    tap("查看步骤");
    EXPECT_TRUE(opened<routes::Web>());
    EXPECT_EQ(sandbox.count("gzwxlc/index.html"), 1);
    EXPECT_FALSE(ask());

    shared<WifiAlerts>().networkChanged();
    EXPECT_TRUE(ask());
    tap("查看步骤");
    EXPECT_EQ(depth(), 1) << "the steps are open already";

    shared<WifiAlerts>().networkChanged();
    EXPECT_TRUE(ask());
    moveTo("wifi", "Home");
    EXPECT_FALSE(showsNow("立即关注"));
}

TEST_F(Networks, AVisitorIsOfferedTheSpeedUpOnceADay)
{
    const auto offer = [this] {
        shell::network().showzyPrompt();
        return bool(showsNow("住院部开通极速上网服务啦~"));
    };
    Clock::setNow(startTime().addSecs(13 * 3600));
    EXPECT_FALSE(offer()) << "23:00 is still today";
    Clock::setNow(startTime().addSecs(14 * 3600));
    EXPECT_TRUE(offer());
    tap("登录开通");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_FALSE(offer());
}

TEST_F(Networks, AnInPatientIsSubscribedOnlyWhenTheServerAgrees)
{
    const std::tuple<Reply, QString, QString> cases[] = {
        {refuse("押金不足"), "押金不足", "0"},
        {json(QJsonObject{{"code", "error"}}), "开通失败", "0"},
        {json(QJsonObject{}, 500), "开通失败", "0"},
        {ok(), "开通成功", "1"},
    };
    for (const auto& [reply, message, isSubscribed] : cases) {
        becomeInPatient();
        sandbox.answer("speedBill/open.html", reply);
        shell::network().showzyPrompt();
        settle();
        shot("speed-up-offer");
        tap("确认开通");
        EXPECT_TRUE(shows(message));
        EXPECT_EQ(ZVUser_Info::getUserInfo().is_speed_bill_user, isSubscribed);
        advance(3s);
    }
}

TEST_F(Networks, AnInPatientWhoLogsInIsOfferedTheSpeedUpOnce)
{
    const QString userId = sandbox.addAccount("13800138000")["userid"].toString();
    sandbox.withState([&](Backend& backend) { Accounts(backend).update(userId, {{"is_in_hospital", "1"}}); });
    UserDefaults::remove(SpeedUpOffers::InPatientOfferKey);
    open(routes::PromptLogin{});
    logInBySms();
    tap("以后再说");
    advance(3s);
    EXPECT_FALSE(showsNow("极速上网信息服务开通"));
    EXPECT_EQ(depth(), 0);
}

TEST_F(Networks, ANewcomerMeetsTheOfferAndTheAdvertisementOneAfterTheOther)
{
    showsPopUpAd = true;
    freshInstall();
    for (int page = 1; page < 4; ++page)
        drag({330, 330}, {40, 330});
    tap("立即体验");

    const auto popupsInTurn = [this] {
        const auto count = [] {
            return std::ranges::count_if(Window::current().overlays()->children(),
                                         [](QObject* each) { return bool(dynamic_cast<Popup*>(each)); });
        };
        QStringList seen;
        for (advance(20s); count() > 0 && seen.size() < 3; advance(1s)) {
            EXPECT_EQ(count(), 1);
            seen << (canTap("关闭广告") ? "advertisement" : canTap("登录开通") ? "offer" : "other");
            key("Escape");
        }
        return seen;
    };
    EXPECT_THAT(popupsInTurn(), testing::ElementsAre("advertisement"));
    restartAsLeft();
    EXPECT_THAT(popupsInTurn(), testing::UnorderedElementsAre("offer", "advertisement"));
}

TEST_F(Networks, ARatingIsSentAsFeedback)
{
    sandbox.answer("suggest/suggest.html", ok());
    NetworkRating::submitInternetSuggest(NetworkRating::textOf(NetworkRating::Verdict::Slow));
    EXPECT_TRUE(shows("建议提交成功"));
    EXPECT_EQ(sandbox.last("suggest/suggest.html")["content"], "信号好,网速如蜗牛");
}

} // namespace
