#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Application.h"
#include "Common/shell/MyCenter.h"
#include "WifiTest.h"
#include "cards/tool/UQScoreTool.h"
#include "models/ZVUserNetInfo.h"
#include "platform/controls/Label.h"
#include "routes/AccountRoutes.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "wifi/bar/UQOtherNetView.h"
#include "wifi/bar/UQWifiNetDriftingView.h"
#include "wifi/bar/UQWifiProgressView.h"
#include "wifi/bar/UQWifiStateNewView.h"

using sandbox::ok;

namespace {

/// The application's start-up requests have gone out.
struct StartedApplication : shell::Provides<shell::Application> {
    bool authorizeComplete() const override { return true; }
};

class WifiBar : public WifiTest {
protected:
    void didLaunch() override
    {
        WifiTest::didLaunch();
        shared<StartedApplication>();
        Page* root = routes::mainNav()->topPage();
        root->setBackgroundColor(0xb0b0b0);
        home->bar = bar = root->add<UQWifiStateNewView>({0, 0, Screen::Width, Screen::Height - 49});
    }

    void openBar()
    {
        bar->show();
        bar->refereStatus();
        settle();
    }

    template <class T>
    T* find(const std::function<bool(T&)>& matches = [](T&) { return true; })
    {
        for (QWidget* child : bar->findChildren<QWidget*>())
            if (auto* view = dynamic_cast<T*>(child); view && matches(*view))
                return view;
        throw std::logic_error("the bar holds no such view");
    }

    qreal filledShare()
    {
        advance(6s);
        return find<UQWifiProgressView>()->filledShare();
    }

    void logInAsInPatient()
    {
        setPatient("is_in_hospital", "1");
        logIn();
        openBar();
    }

    UQWifiStateNewView* bar = nullptr;
};

TEST_F(WifiBar, AnInPatientOpensAndClosesTheSpeedService)
{
    logInAsInPatient();
    EXPECT_TRUE(shows("亲爱的住院用户,您好！"));
    EXPECT_EQ(filledShare(), 0.5);
    shot("bar-offer");
    tap("我要提速");
    tap("以后再说");
    EXPECT_EQ(sandbox.count("speedBill/open.html"), 0);

    tap("我要提速");
    shot("bar-confirm");
    tap("确认开通");
    EXPECT_TRUE(shows("您当前正在享受住院部的极速Wi-Fi服务!"));
    EXPECT_EQ(filledShare(), 1);
    EXPECT_TRUE(ZVUser_Info::getUserInfo().isSpeedStatus);
    EXPECT_TRUE(home->calls.contains("recheck"));
    shot("bar-full");

    tap("关闭");
    tap("确认关闭");
    EXPECT_TRUE(shows("您当前正在畅享院内免费无线"));
    EXPECT_EQ(filledShare(), 0.5);
    EXPECT_FALSE(ZVUser_Info::getUserInfo().isSpeedStatus);
}

TEST_F(WifiBar, AServiceThatWasNotOpenedIsNotRecordedAsOpen)
{
    logInAsInPatient();
    const auto confirm = [this] {
        advance(3s);
        tap("我要提速");
        tap("确认开通");
    };
    sandbox.answer("speedBill/open.html", sandbox::refuse("押金不足"));
    confirm();
    EXPECT_TRUE(shows("押金不足"));
    sandbox.fail("speedBill/open.html");
    confirm();
    EXPECT_TRUE(shows("开启住院提速功能失败"));
    EXPECT_EQ(ZVUser_Info::getUserInfo().is_speed_bill_user, "0");

    sandbox.fail("speedBill/open.html", 401);
    confirm();
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    EXPECT_TRUE(shows("您已经连接 杭州湖滨医院"));
}

TEST_F(WifiBar, TheCountdownTurnsRedAndEndsInAFreshStatus)
{
    setPatient("speed_minutes", "6");
    logIn();
    openBar();
    EXPECT_TRUE(shows("当前网速杠杠的"));
    auto* countdown = find<Label>([](Label& label) { return label.text().startsWith("剩余"); });
    advance(30s);
    EXPECT_NE(countdown->textColor(), Qt::red);
    advance(40s);
    EXPECT_EQ(countdown->textColor(), Qt::red);
    shot("bar-countdown");

    advance(5min);
    EXPECT_TRUE(shows("当前网速太不给力哦"));
    EXPECT_FALSE(showsNow("剩余"));
    EXPECT_EQ(sandbox.count("user_network_speed.html"), 2);
}

TEST_F(WifiBar, EachUsedSpeedUpCardAddsItsTimeToTheCountdown)
{
    logIn();
    openBar();
    EXPECT_TRUE(shows("当前网速太不给力哦"));
    for (const QString left : {"剩余2小时0分0秒", "剩余4小时0分0秒"}) {
        UQScoreTool::requestDownRate(sandbox.call("sandbox/cards").value("result")["order_id"].toString(),
                                     CardPayment::Money);
        ASSERT_TRUE(shows("加速卡已生效"));
        openBar();
        EXPECT_TRUE(shows("当前网速杠杠的"));
        EXPECT_TRUE(shows(left));
    }
    shot("bar-card-used");
}

TEST_F(WifiBar, TheLevelHintNeedsALevelThatExists)
{
    setPolicy("daily_service", "0");
    checkNetwork();
    logIn();
    openBar();
    EXPECT_TRUE(shows("等级达到LV3后，网速再额外提升+200Kb/s"));
    EXPECT_TRUE(shows("+100kb"));
    shot("bar-level");

    for (const int level : {0, 26, -1}) {
        sandbox.answer("user_network_speed.html", ok(QJsonObject{{"next_speed_level", level}}));
        openBar();
        EXPECT_TRUE(showsNow("网速不大给力，就点加速吧")) << level;
    }
}

TEST_F(WifiBar, TheSpeedBarFinishesItsMoveAndThenCatchesUp)
{
    openBar();
    auto* speed = find<UQWifiProgressView>();
    advance(6s);
    speed->setSpeedStatus(UQWifiProgressView::Status::Normal);
    Clock::advance(1s);
    speed->setSpeedStatus(UQWifiProgressView::Status::SpedUp);
    Clock::advance(1s);
    EXPECT_LT(speed->filledShare(), 0.5);
    EXPECT_EQ(filledShare(), 1);

    bar->hide();
    speed->setSpeedStatus(UQWifiProgressView::Status::SpedUp);
    EXPECT_EQ(filledShare(), 0);
}

TEST_F(WifiBar, SpeedingUpLeadsToTheLoginTheShopOrTheUsersCards)
{
    openBar();
    tap("加速");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    back();

    logIn();
    sandbox.answer("get_my_goods_count", ok("0"));
    tap("加速");
    EXPECT_TRUE(opened<routes::ShopCategory>());
    back();
    sandbox.answer("get_my_goods_count", ok(2));
    tap("加速");
    EXPECT_TRUE(opened<routes::SpeedCards>());
}

TEST_F(WifiBar, ThePanelIsAsHighAsTheHospitalsServices)
{
    openBar();
    EXPECT_EQ(find<UQWifiNetDriftingView>()->height(), 186 + 6 + 236);
    tap("电脑上网");
    EXPECT_EQ(home->opened.NativeId, "38");
    EXPECT_EQ(home->opened.level, "2");
    EXPECT_EQ(home->opened.station_id, "1001");

    sandbox.answer("all_service.json", ok(QJsonObject{{"title", "浙江省杭州湖滨医院城东分院区"},
                                                      {"greenService", QJsonArray{QJsonObject{}}}}));
    openBar();
    EXPECT_TRUE(shows("您已经连接 浙江省杭州湖滨医院城东分..."));
    EXPECT_EQ(find<UQWifiNetDriftingView>()->height(), 186 + 6 + 123);

    sandbox.fail("all_service.json");
    openBar();
    EXPECT_EQ(find<UQWifiNetDriftingView>()->height(), 186 + 6);
}

TEST_F(WifiBar, TheOfferWaitsForTheSecondOpeningAndTheStatusForTheLogin)
{
    struct LoggingIn : shell::Provides<shell::MyCenter> {
        LoginType login_type() const override { return LoginType::LoggingIn; }
    };
    logIn();
    openBar();
    EXPECT_EQ(home->calls.count("offer"), 0);
    openBar();
    EXPECT_EQ(home->calls.count("offer"), 1);

    const LoggingIn myCenter;
    sandbox.clearRequests();
    openBar();
    EXPECT_EQ(home->calls.count("offer"), 1);
    EXPECT_EQ(sandbox.count("user_network_speed.html"), 0);
}

TEST_F(WifiBar, OtherNetworksGetTheirOwnCard)
{
    openBar();
    moveTo("4g");
    EXPECT_TRUE(shows("您已连接蜂窝移动网络"));
    EXPECT_FALSE(showsNow("本院绿色通道"));
    EXPECT_GT(find<UQOtherNetView>()->height(), 212) << "the advertisement is missing";
    shot("bar-cellular");
    moveTo("wifi", "Home");
    EXPECT_TRUE(shows("您已经连接 Home"));
    moveTo("none");
    EXPECT_TRUE(shows("当前网络不可用"));
    shot("bar-offline");
    moveTo("wifi");
    EXPECT_TRUE(shows("本院绿色通道"));
}

TEST_F(WifiBar, TheCardKeepsNoRoomForAnAdvertisementThatDoesNotCome)
{
    sandbox.fail(sandbox::Sandbox::everyPath);
    moveTo("4g");
    openBar();
    EXPECT_EQ(find<UQOtherNetView>()->height(), 212);
}

TEST_F(WifiBar, ClosesOnATapBesideItOrASwipeUp)
{
    openBar();
    tap(187, 172);
    EXPECT_FALSE(bar->isHidden());
    tap(187, 560);
    EXPECT_TRUE(bar->isHidden());
    openBar();
    drag({187, 400}, {187, 200});
    EXPECT_TRUE(bar->isHidden());
}

TEST(SpeedUpTime, IsWordedByHowMuchIsLeft)
{
    constexpr qint64 Hour = 3600;
    const std::tuple<qint64, const char*, const char*> cases[] = {
        {59, "", "剩余0分59秒"},
        {3725, "剩余00天01小时02分", "剩余1小时2分5秒"},
        {24 * Hour, "剩余01天00小时00分", "剩余1天0小时0分0秒"},
        {2424 * Hour, "剩余101天00小时", "剩余101天0小时0分0秒"},
        {9000 * Hour, "剩余1年10天", "剩余375天0小时0分0秒"},
    };
    for (const auto& [seconds, rough, exact] : cases) {
        EXPECT_EQ(ZVUserNetInfo{.remain_time = seconds}.getShowString(), rough);
        EXPECT_EQ(speedCountdownText(seconds), exact);
    }
    EXPECT_EQ(ZVUserNetInfo::getDisplayTime(24, 31), "1月");
    EXPECT_EQ(ZVUserNetInfo::getDisplayTime(1, 8761), "1年1小时");
}

} // namespace
