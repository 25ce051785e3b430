#include "Common/shell/Tabs.h"
#include "HomeTest.h"
#include "home/ads/HomePopUpAd.h"
#include "routes/AccountRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WebRoutes.h"
#include "services/ActivityRoutes.h"
#include "ui/carousels/UQHomeTopBannerNewCell.h"

namespace {

class HomePromotions : public HomeTest {
protected:
    QJsonObject partnerEntry(const QString& partner, const QString& seat)
    {
        return {{"id", partner},
                {"ad_type", partner},
                {"position_id", "quorin_pop"},
                {"ad_info", QJsonObject{{"ad_vert_id", partner}, {"ad_seat_id", seat}}}};
    }

    int popUpRequests()
    {
        return std::ranges::count_if(sandbox.requests("adsbypositionid.html"), [](const auto& request) {
            return request["position_id"] == "quorin_pop";
        });
    }
};

TEST_F(HomePromotions, ThePopUpFallsThroughItsPartnersToOurOwnPicture)
{
    const QJsonObject own{{"id", "7202"},
                          {"ad_type", "0"},
                          {"position_id", "quorin_pop"},
                          {"pic", sandbox.address() + "/pictures/banner/pop?w=630&h=848&title=新人健康礼"},
                          {"url", sandbox.address() + "/pages/gift"},
                          {"show_url", sandbox.otherAddress() + "/track/own/show"}};
    sandbox.answer("adsbypositionid.html",
                   sandbox::ok(QJsonArray{partnerEntry("7", "broken"), partnerEntry("9", "none"), own}));
    sandbox.fail("api.m");
    sandbox.clearRequests();
    restart();
    ASSERT_TRUE(shows("广告"));
    shot("home-pop-up");

    QStringList asked;
    for (const auto& request : sandbox.requests()) {
        for (const char* path : {"api.m", "rapi", "own/show"}) {
            if (request.path.endsWith(path))
                asked.append(path);
        }
    }
    EXPECT_EQ(asked, (QStringList{"api.m", "rapi", "own/show"}));
    // Shown, no advertisement, and failed to load.
    EXPECT_EQ(adLogsOf("quorin_pop"), (QStringList{"1", "3", "4"}));

    blank<routes::Web>();
    tap(187, 333);
    EXPECT_TRUE(opened<routes::Web>());
    EXPECT_EQ(adLogsOf("quorin_pop"), (QStringList{"1", "2", "3", "4"}));
    back();
    refresh();
    EXPECT_FALSE(canTap("关闭广告"));
    EXPECT_EQ(popUpRequests(), 1);
}

TEST_F(HomePromotions, ThePopUpIsAskedForOnlyOnTheHomeTabAndNotAfterTheRatingPrompt)
{
    HomePopUpAd ad;
    sandbox.call("sandbox/ads");
    sandbox.clearRequests();
    shell::tabs().select(Tab::News);
    ad.requestPopAd();
    shell::tabs().select(Tab::Home);
    shared<HomePopUps>().showPJAlert = true;
    ad.requestPopAd();
    settle();
    EXPECT_EQ(popUpRequests(), 0);

    shared<HomePopUps>().showPJAlert = false;
    ad.requestPopAd();
    tap("关闭广告");

    ad.requestAdwoTool(UQAdvModel::from(partnerEntry("9", "direct")));
    settle();
    EXPECT_TRUE(canTap("关闭广告"));
    EXPECT_EQ(sandbox.last("rapi")["pid"], "direct");
}

TEST_F(HomePromotions, EveryInterstitialGetsItsSixSeconds)
{
    for (int round = 0; round < 2; ++round) {
        homeView().interstitial.load();
        advance(5s);
        EXPECT_TRUE(shell::home().interstitialHasShow());
        advance(2s);
        EXPECT_FALSE(shell::home().interstitialHasShow());
    }
    EXPECT_EQ(adLogsOf("9000002"), (QStringList{"1", "1"}));
}

TEST_F(HomePromotions, EachBannerCountsOnceAndOpensItsTarget)
{
    blank<routes::Web>();
    tap("横幅1");
    EXPECT_TRUE(opened<routes::Web>());
    back();
    advance(60s);
    EXPECT_EQ(adLogsOf("top_banner2"), (QStringList{"1", "1", "1", "1", "2"}));
}

TEST_F(HomePromotions, TheFloatingIconStaysInsideAndAOneTimeActivityGoesForGood)
{
    blank<routes::Web>();
    drag(rectOf("悬浮活动").center(), {2, 30});
    EXPECT_EQ(rectOf("悬浮活动"), QRect(0, 64, 50, 50));
    tap("悬浮活动");
    EXPECT_EQ(sandbox.last("cat_click.json")["cat_id"], "501");
    back();
    EXPECT_TRUE(canTap("悬浮活动"));

    const QJsonObject once{
        {"cat_id", "502"}, {"show_type", 1}, {"img_url", sandbox.address() + "/pictures/icon/cake"}};
    sandbox.answer("home_suspend_banner.html", sandbox::ok(QJsonObject{{"banner", QJsonArray{once}}}));
    restart();
    tap("悬浮活动");
    EXPECT_FALSE(canTap("悬浮活动"));
    restart();
    EXPECT_FALSE(canTap("悬浮活动"));
}

TEST_F(HomePromotions, TheWifiPanelsVeilCoversTheFloatingIcon)
{
    const auto redOfIcon = [this] {
        return window().grab().toImage().pixelColor(rectOf("悬浮活动").center()).red();
    };
    ASSERT_TRUE(canTap("悬浮活动"));
    const int bright = redOfIcon();
    tap("网络状态");
    advance(1s);
    shot("wifi-panel-over-icon");
    EXPECT_FALSE(canTap("悬浮活动"));
    EXPECT_LT(redOfIcon(), bright * 0.8);
}

TEST_F(HomePromotions, ActivitiesOpenByTheirCodeAndEveryClickIsReported)
{
    using namespace routes;
    const auto target = [this]<class Route>(const Route&) {
        blank<Route>();
        return std::type_index(typeid(Route));
    };
    const std::type_index nothing = mainNav()->topPage()->route;
    const struct {
        const char* code;
        std::type_index withProduct, without;
    } cases[] = {
        {"03", target(Web{}), target(Web{})},
        {"05", target(Goods{}), target(Shop{})},
        {"06", target(Question{}), target(Questions{})},
        {"07", target(HealthServices{}), target(HealthServices{})},
        {"08", target(Post{}), nothing},
        {"09", target(Circle{}), nothing},
        {"10", target(Topic{}), nothing},
        {"11", target(PromptLogin{}), target(PromptLogin{})},
        {"3", nothing, nothing},
    };
    const QJsonArray products{QJsonObject{{"product_id", "77"}}};
    for (const auto& each : cases) {
        for (const bool hasProduct : {true, false}) {
            ActivityRoutes::open(
                {.cat_type = each.code, .product_list = hasProduct ? products : QJsonArray()},
                ActivityRoutes::Reach::Everywhere);
            settle();
            EXPECT_TRUE(mainNav()->topPage()->route == (hasProduct ? each.withProduct : each.without))
                << each.code;
            mainNav()->popToRoot(false);
        }
    }
    EXPECT_EQ(sandbox.count("cat_click.json"), 2 * std::ssize(cases));

    auto* banner = push(new Page)->addSubview(new UQHomeTopBannerNewCell);
    banner->reloadate({{.cat_type = "08", .cat_id = "9", .product_list = products}});
    tap("横幅1");
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(sandbox.last("cat_click.json")["cat_id"], "9");
}

} // namespace
