#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Network.h"
#include "Common/shell/Push.h"
#include "Common/store/ObjectStore.h"
#include "app/guides/UserGuideViewController.h"
#include "app/start/StartUpRequests.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "home/prompt/UQHomeTableHeadView.h"
#include "models/UQAdvModel.h"
#include "platform/clients/Analytics.h"
#include "platform/device/Outside.h"
#include "platform/pages/Window.h"
#include "qa/tags/QuestionTags.h"
#include "routes/AccountRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/AppTest.h"

using namespace sandbox;

namespace {

constexpr auto LaunchWords = "让就医更简单";

class Starting : public AppTest {
protected:
    void swipe() { drag({330, 330}, {40, 330}); }
    bool hasTabs() { return routes::mainNav(); }

    void restartWithSplash()
    {
        restartAsLeft();
        advance(1s);
    }

    static void storeSplash(const UQAdvModel& ad)
    {
        PublicConfig::updateDataServicesToLocalData(QJsonArray{ad.toArchive()}, CacheKey::OpenScreenAds);
    }

    void stayAway(Duration absence)
    {
        send({{"event", "background"}});
        Clock::setNow(Clock::now().addMSecs(absence.count()));
        send({{"event", "foreground"}});
    }
};

TEST_F(Starting, TheGuideShowsUntilItHasBeenCompleted)
{
    freshInstall();
    EXPECT_TRUE(showsNow("医院免费WiFi"));
    swipe();
    restart();

    for (const QString heading : {"医院免费WiFi", "预约挂号不排队", "按时用药有提醒", "健康路上有人陪"}) {
        EXPECT_TRUE(showsNow(heading));
        shot("guide-" + heading);
        swipe();
    }
    EXPECT_FALSE(hasTabs());
    tap("立即体验");
    EXPECT_TRUE(hasTabs());

    restart();
    EXPECT_TRUE(showsNow(LaunchWords));
    shot("launch");

    PublicConfig::updateDataServicesToLocalData("0.9", "kappGuidNed");
    restart();
    EXPECT_TRUE(showsNow("医院免费WiFi")) << "an update shows the guide again";
}

TEST_F(Starting, ADamagedStoreSetAsideDoesNotMakeTheApplicationNewAgain)
{
    freshInstall();
    for (int page = 1; page < 4; ++page)
        swipe();
    tap("立即体验");
    tap("产科");
    const QString store = ObjectStore::filePath();
    quit();
    ASSERT_TRUE(QFile::resize(store, 50));
    for (int run = 0; run < 2; ++run) {
        restartAsLeft();
        EXPECT_FALSE(showsNow("医院免费WiFi"));
        EXPECT_FALSE(showsNow("立即体验"));
    }
}

TEST_F(Starting, LocationAndPushWaitForANewcomersDepartment)
{
    freshInstall();
    for (int page = 1; page < 4; ++page)
        swipe();
    tap("立即体验");
    EXPECT_TRUE(shows("请选择您想关注的科室"));
    EXPECT_TRUE(shell::push().registrationID().isEmpty());

    tap("产科");
    settle();
    EXPECT_FALSE(shell::push().registrationID().isEmpty());
    EXPECT_TRUE(canTap("健康资讯"));

    restartWithSplash();
    tap("跳过");
    EXPECT_FALSE(shows("请选择您想关注的科室"));
}

TEST_F(Starting, ThePopUpAfterTheDepartmentsTakesNoTapThatBeganBeforeItShowed)
{
    showsPopUpAd = true;
    freshInstall();
    for (int page = 1; page < 4; ++page)
        swipe();
    tap("立即体验");
    ASSERT_TRUE(shows("骨科"));
    EXPECT_FALSE(canTap("关闭广告")) << "the pop-up waits for the departments";
    const QPoint orthopaedics = rectOf("骨科").center();

    // The departments close by themselves just as the finger comes down on one of them.
    for (int step = 0; step < 400 && UQSelectDepartmentWindow::isShowing(); ++step)
        driver.wait(20ms);
    ASSERT_FALSE(UQSelectDepartmentWindow::isShowing());
    const auto landing = capture<routes::Web>();
    driver.press(orthopaedics);
    driver.release(orthopaedics);
    settle();
    EXPECT_FALSE(opened<routes::Web>());
    EXPECT_TRUE(canTap("关闭广告"));
    shot("first-run-pop-up");

    // Once shown, it answers.
    tap(orthopaedics.x(), orthopaedics.y());
    EXPECT_TRUE(opened<routes::Web>());
    EXPECT_FALSE(landing->url.isEmpty());
}

TEST_F(Starting, TheSplashEndsBySkippingOrByItsTime)
{
    restartWithSplash();
    shot("splash");
    EXPECT_FALSE(hasTabs());
    tap("跳过");
    EXPECT_TRUE(hasTabs());

    restartWithSplash();
    advance(3900ms);
    EXPECT_FALSE(hasTabs());
    advance(100ms);
    EXPECT_TRUE(hasTabs());
    EXPECT_FALSE(showsNow("跳过"));
    EXPECT_EQ(Analytics::eventCount("appKPCount"), 1);
}

TEST_F(Starting, ATappedSplashOpensItsPageBeforeTheTabs)
{
    for (const bool byEscape : {false, true}) {
        restartWithSplash();
        tap(187, 300);
        EXPECT_TRUE(shows("年度健康体检"));
        advance(5s);
        shot("splash-landing");
        EXPECT_FALSE(hasTabs());
        byEscape ? back() : tap("关闭");
        EXPECT_TRUE(hasTabs());
        EXPECT_EQ(window().frontPage(), routes::mainNav());
        settle();
    }
}

TEST_F(Starting, ASplashMayLeadOutsideTheApplication)
{
    const QString picture = sandbox.address() + "/pictures/banner/open";
    storeSplash(
        {.showad = true, .ad_type = "0", .pic = picture, .type = "1", .url = "https://shop.example/"});
    restartWithSplash();
    tap(187, 300);
    advance(500ms);
    EXPECT_THAT(Device::openedAddresses(), testing::ElementsAre(QUrl("https://shop.example/")));
    EXPECT_TRUE(hasTabs());
}

TEST_F(Starting, TheNetworksSplashStandsInUntilTheServerHasNamedOne)
{
    sandbox.fail("ad/adsbypositionid.html");
    freshInstall();
    PublicConfig::updateDataServicesToLocalData(appVersion(), "kappGuidNed");
    restartWithSplash();
    EXPECT_EQ(Analytics::eventCount("sykpbdggzxl"), 1);
    tap("模拟广告");
    EXPECT_TRUE(hasTabs());
    EXPECT_EQ(Analytics::eventCount("sykpbdggdjl"), 1);
}

TEST_F(Starting, AnOpenedAddressSkipsTheSplashAndOpensNothing)
{
    restartAsLeft();
    delegate.emplace().didFinishLaunching(sandbox.address() + "/pages/news?quorin_share=1");
    advance(1s);
    ASSERT_TRUE(hasTabs());
    EXPECT_EQ(depth(), 0);
    EXPECT_FALSE(showsNow("跳过"));
}

TEST_F(Starting, TheSplashReturnsAfterMoreThanHalfAnHourOverTheSameStack)
{
    open(routes::PromptLogin{});
    const Page* page = routes::mainNav()->topPage();

    stayAway(1800s);
    EXPECT_FALSE(showsNow("跳过"));
    stayAway(1801s);
    tap("跳过");
    EXPECT_EQ(routes::mainNav()->topPage(), page);

    stayAway(1801s);
    tap(187, 300);
    advance(500ms);
    tap("关闭");
    EXPECT_EQ(routes::mainNav()->topPage(), page);
    EXPECT_TRUE(page->isShown());
}

TEST_F(Starting, TheSecondWaveFollowsTheNetworkCheck)
{
    const QJsonArray tags{QJsonObject{{"id", "7"}, {"topic", "饮食"}}};
    logIn();
    sandbox.answer("helpTalk/talk_tags.json", ok(tags));
    sandbox.answer("banner/ad_blacklist.json", ok(QJsonArray{"ads.example"}));
    sandbox.answer("user/user_network_speed.html", ok(QJsonObject{{"is_speed", "1"}}));
    sandbox.stall("ap.html");
    restart();
    int loginCalls = 0;
    Notifications::LoginOldData.observe({&owner, [&] { ++loginCalls; }});
    EXPECT_EQ(shell::network().status(), NetworkState::Unknown);
    EXPECT_FALSE(StartUpRequests::authorizeComplete());

    release();
    EXPECT_EQ(shell::network().status(), NetworkState::HospitalWifi);
    EXPECT_TRUE(StartUpRequests::authorizeComplete());
    EXPECT_TRUE(ZVUser_Info::getUserInfo().isSpeedStatus);
    EXPECT_EQ(loginCalls, 1);
    EXPECT_EQ(PublicConfig::getDataServicesByLocalData("BlackUrl"), QJsonValue(QJsonArray{"ads.example"}));
    EXPECT_THAT(shared<CrowdedBandwidth>().netRand, testing::AllOf(testing::Ge(92), testing::Le(97)));

    sandbox.answer("helpTalk/talk_tags.json", refuse("忙"));
    restart();
    const QList<UQQuestionsAndAnswersTagModel> held = QuestionTags::tagsArray();
    ASSERT_EQ(held.size(), 1) << "the cached tags outlast a refusal";
    EXPECT_EQ(std::pair(held[0].Id, held[0].topic), std::pair(QString("7"), QString("饮食")));
}

TEST_F(Starting, TheTabsStandEvenWhenEveryRequestFails)
{
    sandbox.fail(Sandbox::everyPath);
    restart();
    EXPECT_TRUE(StartUpRequests::authorizeComplete());
    EXPECT_TRUE(canTap("健康资讯"));
}

class SwipeGuide : public PageTest {};

TEST_F(SwipeGuide, IsEnteredFromItsLastPageAndWipedAwayOnce)
{
    auto* guide = push(new UserGuideViewController);
    int ended = 0;
    const Action count{&owner, [&] { ++ended; }};
    guide->enterAction = {&owner, [&] { guide->startDisappearAnimation(count); }};
    drag({330, 330}, {40, 330});
    drag({330, 330}, {40, 330});
    const QImage before = window().grab().toImage();
    shot("swipe-guide");

    tap("立即体验");
    guide->startDisappearAnimation(count);
    advance(1s);
    EXPECT_EQ(ended, 0);
    advance(200ms);
    EXPECT_EQ(ended, 1);

    const QImage after = window().grab().toImage();
    const auto at = [](const QImage& image, QPoint point) {
        return image.pixel(point * image.devicePixelRatio());
    };
    EXPECT_NE(at(after, {165, 265}), at(before, {165, 265}));
    EXPECT_EQ(at(after, {370, 30}), at(before, {370, 30})) << "no band reaches the right edge";
}

} // namespace
