#include "Common/http/Address.h"
#include "platform/device/Outside.h"
#include "routes/AccountRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"
#include "services/HealthTasks.h"
#include "services/PageJumps.h"
#include "services/PushRouting.h"
#include "services/ServicesTest.h"
#include "services/SystemSettings.h"

namespace {

class Jumps : public ServicesTest {
    void didLaunch() override
    {
        using namespace routes;
        ServicesTest::didLaunch();
        offer<Web, Video, VideoCategory, PromptLogin, MyInfo, Questions, HealthTasks>();
    }
};

TEST_F(Jumps, WebPagesGetTheirAddressTitleAndShareButton)
{
    PublicConfig::jumpWebView("http://a.example/药 1", {});
    EXPECT_EQ(top<routes::Web>().url, "http://a.example/%E8%8D%AF%201");
    EXPECT_EQ(top<routes::Web>().title, "Quorin健康");
    EXPECT_TRUE(top<routes::Web>().needHideShare);

    PublicConfig::jumpNoneCodeWebView("http://a.example/药", "标题");
    EXPECT_EQ(top<routes::Web>().url, "http://a.example/药");

    PublicConfig::jumphealInfoFor("7&x", "感冒");
    EXPECT_EQ(top<routes::Web>().url, Address::base(Base::H5) + "zzbk.html?id=7%26x&platform_os=2");
    EXPECT_FALSE(top<routes::Web>().needHideShare);
}

TEST_F(Jumps, APageThatIsOpenIsReturnedToAndTold)
{
    struct Search {};
    struct SearchPage : Page, JumpTarget {
        void didJumpBack() override { ++returns; }
        int returns = 0;
    };
    routes::add<Search, SearchPage>();

    PublicConfig::jumpByClassSring(Search{});
    routes::push(routes::Web{});
    PublicConfig::jumpByClassSring(Search{});
    ASSERT_EQ(depth(), 2);
    EXPECT_EQ(routes::mainNav()->find<SearchPage>()->returns, 1);
}

TEST_F(Jumps, OnlyAnotherExistingTabIsTapped)
{
    for (const int index : {0, 5, -1, 3, 3})
        PublicConfig::jumpTabbaratIndex(index);
    EXPECT_EQ(tabs().current, Tab::Welfare);
    EXPECT_EQ(tabs().taps, 1);
}

TEST_F(Jumps, PushMessagesAndBannersLeadToTheirPages)
{
    const auto pageOf = [](const QJsonObject& payload) {
        return PublicConfig::getViewControl(PushMessage::of(payload));
    };
    routes::mainNav()->push(
        pageOf({{"type", 4}, {"page", "http://a.example/"}, {"aps", QJsonObject{{"alert", "新活动"}}}}));
    EXPECT_EQ(top<routes::Web>().title, "新活动");
    routes::mainNav()->push(pageOf({{"type", "5"}, {"productType", "01"}, {"productId", 123}}));
    EXPECT_EQ(top<routes::Video>().id, "123");
    EXPECT_FALSE(pageOf({{"type", "5"}, {"productType", "02"}}));
    EXPECT_FALSE(pageOf({}));

    PublicConfig::pushVCByHomePageBanner(
        {.product_type = 1, .cat_type = "04", .wap_url = "http://b.example/"});
    EXPECT_EQ(top<routes::Web>().url, "http://b.example/");
    PublicConfig::pushVCByHomePageBanner({.product_type = 1, .cat_type = "01", .cat_id = "9"});
    EXPECT_EQ(top<routes::VideoCategory>().catId, "9");
}

TEST_F(Jumps, TheWayToTheWifiSettingsFallsBackWhereThereAreNone)
{
    int fallbacks = 0;
    const Action instead{&owner, [&] { ++fallbacks; }};
    PublicConfig::systemIsIOS8JumpSetOrNotIOS8JumpHomePage(instead);
    EXPECT_EQ(Device::openedAddresses(), QList{QUrl("prefs:root=WIFI")});
    EXPECT_EQ(fallbacks, 0);

    Runtime::current().configuration.set("device/simulated", "false");
    PublicConfig::systemIsIOS8JumpSetOrNotIOS8JumpHomePage(instead);
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(Jumps, EachTaskLeadsToWhereItIsDone)
{
    PublicConfig::jumpTaskById(7, "1");
    EXPECT_TRUE(routes::isOnTop<routes::PromptLogin>());
    logIn();

    const struct {
        int type;
        std::type_index page;
        Tab tab = Tab::Home;
    } cases[] = {
        {2, typeid(routes::MyInfo)},      {3, typeid(routes::Web)},        {4, typeid(routes::Questions)},
        {7, typeid(routes::HealthTasks)}, {9, typeid(void), Tab::Circles}, {5, typeid(void), Tab::News},
        {18, typeid(void), Tab::News},    {10, typeid(routes::Video)},     {1, typeid(routes::Video)},
    };
    for (const auto& [type, page, tab] : cases) {
        tabs().select(Tab::Home);
        routes::push(routes::Video{});
        PublicConfig::jumpTaskById(type, "2");
        settle();
        EXPECT_EQ(routes::mainNav()->topPage()->route, page) << type;
        EXPECT_EQ(tabs().current, tab) << type;
    }
    EXPECT_EQ(sandbox.count("data/app_data.html"), 1);
}

} // namespace
