#include "Common/session/ZVUser_Info.h"
#include "HomeTest.h"
#include "api/NetworkAccessCalls.h"
#include "home/prompt/HomePromptRow.h"
#include "platform/device/Outside.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"
#include "wifi/bar/UQWifiProgressView.h"
#include "wifi/manager/UQNetMangerTool.h"

namespace {

using HomePrompt = HomeTest;

TEST_F(HomePrompt, ClosedAccessLeadsToLoginAndAnInPatientSpeedsUpInThePanel)
{
    sandbox.addAccount("13800138000");
    sandbox.call("sandbox/patient", {{"phone", "13800138000"}, {"is_in_hospital", "1"}});
    sandbox.call("sandbox/wifi", {{"access", "login"}});
    restart();
    ASSERT_TRUE(shows("点击登录后就能上网哦~"));
    shot("home-login-prompt");
    tap("点击登录后就能上网哦~");
    logInBySms();
    tap("以后再说");
    EXPECT_TRUE(shows("您已经成功联网"));
    advance(3s);
    shot("home-after-login");

    tap("网络状态");
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Dark);
    tap("我要提速");
    tap("确认开通");
    EXPECT_TRUE(shows("您当前正在享受住院部的极速Wi-Fi服务!"));
    advance(6s);
    const auto bars = visibleViews<UQWifiProgressView>(window());
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->filledShare(), 1);
    shot("home-panel");
    tap("关闭");
    tap("确认关闭");
    EXPECT_TRUE(shows("您当前正在畅享院内免费无线"));

    back();
    EXPECT_TRUE(shell::home().wifiStateViewHashidden());
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Light);
    EXPECT_TRUE(canTap("预约挂号"));
}

TEST_F(HomePrompt, AwayFromTheHospitalAnActivityShowsUntilItIsOpened)
{
    joinWifi("Home");
    EXPECT_TRUE(shows("未连接Quorin网络"));
    EXPECT_TRUE(shows("好睡眠计划"));
    tap("网络状态");
    tap("去设置");
    EXPECT_EQ(Device::openedAddresses().size(), 1);

    blank<routes::Web>();
    tap("好睡眠计划");
    EXPECT_TRUE(opened<routes::Web>());
    back();
    shell::home().reloadNetStatusPrompt();
    settle();
    EXPECT_FALSE(showsNow("好睡眠计划"));

    const QJsonObject next{{"cat_id", "602"}, {"cat_title", "爱耳日"}};
    sandbox.answer("WiFi-Hot.html", sandbox::ok(QJsonObject{{"banner", QJsonArray{next}}}));
    shell::home().reloadNetStatusPrompt();
    EXPECT_TRUE(shows("爱耳日"));

    // An activity that comes late does not hide the loss of the network.
    sandbox.stall("WiFi-Hot.html");
    shell::home().reloadNetStatusPrompt();
    settle();
    send({{"event", "network"}, {"kind", "none"}});
    advance(3s);
    sandbox.release();
    settle();
    shot("home-offline");
    tap("当前网络不可用，请检查你的网络设置");
    EXPECT_TRUE(opened<routes::HowToConnectWifi>());
}

TEST_F(HomePrompt, ATapFollowsThePromptOnShow)
{
    routes::Web followed;
    routes::add<routes::Web>([&](const routes::Web& route) {
        followed = route;
        return new Page;
    });
    blank<routes::ShopCategory>();
    blank<routes::SpeedCards>();
    logIn();
    advance(3s);

    UQNetMangerTool::keepOnlineState({.ext = "湖滨&#1", .type = "3"});
    shell::home().reloadNetStatusPrompt();
    tap("点击关注");
    EXPECT_TRUE(followed.url.endsWith("gzwxlc/index2.html?wx_name=%E6%B9%96%E6%BB%A8%26%231"))
        << followed.url.toStdString();
    back();

    shell::home().reloadNetStatusPrompt({{"type", "2"}, {"title", "需要加速卡"}});
    sandbox.fail("get_my_goods_count");
    tap("需要加速卡");
    EXPECT_TRUE(opened<routes::ShopCategory>());
    back();
    sandbox.answer("get_my_goods_count", sandbox::ok(2));
    tap("需要加速卡");
    EXPECT_TRUE(opened<routes::SpeedCards>());
    back();
    sandbox.answer("user_network_speed.html", sandbox::ok(QJsonObject{{"is_speed", true}}));
    tap("需要加速卡");
    EXPECT_EQ(depth(), 0);

    shell::home().reloadNetStatusPrompt({{"type", "200"}, {"title", "已是加速状态"}});
    tap("关闭提示");
    EXPECT_FALSE(table().promptRow->showPromptView());
}

TEST_F(HomePrompt, TheSpeedStatusGoesByItselfButTakesNoLaterPromptAlong)
{
    ASSERT_TRUE(shows("您已经成功联网"));
    UQHomeTableHeadView& strip = *table().promptRow->homeTableHeadView;
    const auto rateIsSpeed = [this](bool isSpeed) {
        sandbox.answer("net_downRate.json", sandbox::ok(QJsonObject{{"net_status", isSpeed}}));
        HTTPRequest::getDownRateInfoSuccess({}, {});
        settle();
    };
    rateIsSpeed(true);
    strip.reFreshStatus();
    EXPECT_TRUE(showsNow("点击登录使用加速卡可极速上网"));
    shell::home().reloadNetStatusPrompt({{"type", "1"}, {"title", "网络不给力"}});
    advance(10s);
    EXPECT_TRUE(showsNow("网络不给力"));

    rateIsSpeed(false);
    shared<CrowdedBandwidth>().netRand = 95;
    strip.reFreshStatus();
    EXPECT_TRUE(showsNow("带宽已被使用95%，导致"));
    advance(10s);
    EXPECT_FALSE(table().promptRow->showPromptView());
}

} // namespace
