#include "ads/AdTest.h"
#include "ads/views/UQPopAdView.h"
#include "platform/web/WebView.h"

using enum AdPartner;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Waterfall : public AdTest {
protected:
    /// The partners' paths in the order they were asked.
    QStringList asked() const
    {
        const QStringList partners{"v10/getad", "agent/openRequest.do", "api.m", "v/v.do", "rapi", "s2s"};
        QStringList paths;
        for (const auto& request : sandbox.requests()) {
            if (partners.contains(request.path))
                paths << request.path;
        }
        return paths;
    }

    void showHtml(AdKind kind, const QString& html)
    {
        sandbox.answer("ad/apply", QJsonObject{{"returncode", 200},
                                               {"adnum", 1},
                                               {"ads", QJsonArray{QJsonObject{
                                                           {"admt", 4},
                                                           {"adhtml", html},
                                                           {"thclkurl", QJsonArray{tracker("html/click")}},
                                                       }}}});
        walk(kind, {entry(OwnServer)});
    }
};

TEST_F(Waterfall, PopUpFallsBackToOurOwnPicture)
{
    sandbox.fail("v10/getad");
    walk(AdKind::Popup, {entry(SM), entry(Adwo, "none"), entry(Own), entry(YN)});
    ASSERT_TRUE(shownView);
    (new UQPopAdView(*shownEntry, shownView))->present();
    settle();

    EXPECT_TRUE(shows("广告"));
    EXPECT_EQ(shownView->frame().size(), QSizeF(315, 315.0 / 260 * 350));
    EXPECT_THAT(asked(), ElementsAre("v10/getad", "rapi"));
    EXPECT_THAT(logs(), ElementsAre("0:1", "6:4", "9:3"));
    EXPECT_THAT(pings(), ElementsAre("slot/show"));

    // The pop-up goes with the page that its picture opens. Another click on the entry opens the page
    // again, but is not counted again.
    tap("广告图片");
    EXPECT_FALSE(showsNow("广告"));
    routes::mainNav()->popTo(page, false);
    settle();
    shownEntry->recordingByUQadvStatisticsType(AdStatistic::Click);
    shownEntry->jumpAdvVCNoneOpen();
    settle();
    EXPECT_THAT(logs(), ElementsAre("0:1", "0:2", "6:4", "9:3"));
    EXPECT_THAT(pings(), ElementsAre("slot/show"));
    ASSERT_EQ(webPages.size(), 2);
    EXPECT_EQ(webPages[0].url, "https://ads.example/own");
    EXPECT_TRUE(webPages[0].needHideShare);
}

TEST_F(Waterfall, SaysOnceThatEveryEntryFailed)
{
    walk(AdKind::InFeed, {entry(Mutual, "none"), entry(JG, "none"), entry(AdView, "none")});
    EXPECT_THAT(asked(), ElementsAre("s2s", "api.m", "agent/openRequest.do"));
    EXPECT_EQ(emptyWalks, 1);
    EXPECT_FALSE(shownEntry);
}

TEST_F(Waterfall, SkipsPartnersThatDoNotServeThePlace)
{
    const std::pair<AdKind, QList<UQAdvModel>> places[] = {
        {AdKind::Splash, {entry(Baidu), entry(Mutual), {.ad_type = "5"}, {}}},
        {AdKind::Popup, {entry(Baidu), entry(Mutual)}},
        {AdKind::InFeed, {entry(Baidu), entry(Own)}},
        {AdKind::Banner, {entry(SM), entry(Mutual)}},
    };
    for (const auto& [kind, entries] : places) {
        walk(kind, entries);
        EXPECT_EQ(emptyWalks, 1) << int(kind);
        EXPECT_THAT(sandbox.requests(), IsEmpty()) << int(kind);
    }
}

TEST_F(Waterfall, PassesOverAnswersThatCannotBeShown)
{
    const std::tuple<AdPartner, const char*, const char*> answers[] = {
        {SM, "v10/getad", R"({"code": "0", "ads": [{"title": "no icon"}]})"},
        {YN, "v/v.do", R"({"popup": {"clcUrl": "http://a.example"}})"},
        {AdView, "openRequest.do",
         R"({"res": 1, "co": 1, "ad": [{"at": 0, "api": ["http://a.example/p"]}]})"},
        {AdView, "openRequest.do", R"({"res": 1, "co": 1, "ad": [{"at": 7, "al": "http://a.example"}]})"},
        {Adwo, "rapi", R"({"resultcode": 1, "ad": null})"},
        {JG, "api.m", R"({"returncode": 200, "ads": [7]})"},
        {OwnServer, "ad/apply", R"({"returncode": 200, "adnum": 0, "ads": [{"admt": 4, "adhtml": "x"}]})"},
        {OwnServer, "ad/apply",
         R"({"returncode": 200, "adnum": 2, "ads": [{"admt": 1}, {"admt": 4, "adhtml": "x"}]})"},
    };
    for (const auto& [partner, path, body] : answers) {
        sandbox.answerRaw(path, body);
        walk(AdKind::Popup, {entry(partner), entry(Own)});
        EXPECT_THAT(logs(), ElementsAre("0:1")) << body;
    }
}

TEST_F(Waterfall, GoesOnPastASecondNetworkEntry)
{
    Runtime::current().configuration.set("device/ads", "none");
    walk(AdKind::Banner, {entry(Baidu), entry(Baidu), entry(Own)});
    EXPECT_THAT(logs(), ElementsAre("0:1", "4:4"));

    walk(AdKind::Banner, {entry(Baidu), entry(Baidu)});
    EXPECT_EQ(emptyWalks, 1);
    EXPECT_FALSE(shownEntry);
}

TEST_F(Waterfall, CountsTheNetworksBanner)
{
    walk(AdKind::Banner, {entry(Baidu)});
    tap("模拟广告");
    EXPECT_THAT(logs(), ElementsAre("4:1", "4:2"));
    EXPECT_THAT(pings(), ElementsAre("slot/click", "slot/show"));
}

TEST_F(Waterfall, LeavesTheNetworksSplashToItsHost)
{
    UQAdvModelTool splash(AdKind::Splash);
    QString seat;
    splash.onNetworkSplash = {&owner, [&](const AdEntryPtr& reached) { seat = reached->ad_seat_id; }};
    splash.requestByAdvModelArray({entry(Baidu, "place"), entry(Own)}, {720, 1280}, {375, 579});
    settle();
    EXPECT_EQ(seat, "place");
    EXPECT_THAT(logs(), IsEmpty());
}

TEST_F(Waterfall, APictureThatFailsIsNoImpression)
{
    sandbox.fail("pictures/banner/own", 404);
    walk(AdKind::Splash, {entry(Own)});
    tap("广告图片");
    EXPECT_THAT(logs(), ElementsAre("0:1", "0:2"));
    EXPECT_THAT(pings(), IsEmpty());
    EXPECT_THAT(webPages, IsEmpty()) << "the splash screen opens its own landing page";
}

TEST_F(Waterfall, AMissIsLoggedAfterTheHostHasGone)
{
    sandbox.stall("rapi");
    walk(AdKind::Popup, {entry(Adwo, "none"), entry(Own)});
    tool.reset();
    release();
    EXPECT_THAT(logs(), ElementsAre("9:3"));
}

TEST_F(Waterfall, HtmlThatRedirectsByScriptIsNotClicked)
{
    const QString away = tracker("html/away");
    showHtml(AdKind::Popup, QString("<p>春季特惠</p><iframe src='%1'></iframe>"
                                    "<script>onload = () => location.href = '%1'</script>")
                                .arg(away));
    EXPECT_TRUE(shows("春季特惠"));

    QJsonValue bridge;
    static_cast<WebView*>(shownView.get())
        ->runScript(QString("location.href = '%1'; typeof QuorinBridge").arg(away),
                    {&owner, [&](const QJsonValue& type) { bridge = type; }});
    advance(2s);
    EXPECT_EQ(bridge, "undefined");
    EXPECT_THAT(logs(), ElementsAre("100:1"));
    EXPECT_THAT(pings(), IsEmpty());
    EXPECT_THAT(webPages, IsEmpty());
}

TEST_F(Waterfall, ATapInsideHtmlOpensItsLink)
{
    showHtml(AdKind::Popup, "<a href='https://ads.example/offer?a=1%202'>立即领取</a>");
    tap("立即领取");
    ASSERT_TRUE(waitUntil([&] { return !webPages.isEmpty(); }));
    settle();
    EXPECT_EQ(webPages[0].url, "https://ads.example/offer?a=1%202");
    EXPECT_THAT(logs(), ElementsAre("100:1", "100:2"));
    EXPECT_THAT(pings(), ElementsAre("html/click"));
}

TEST_F(Waterfall, OnlyTheFirstTapCountsInsideASplashsHtml)
{
    showHtml(AdKind::Splash,
             "<p><a href='https://ads.example/1'>第一个</a><p><a href='https://ads.example/2'>第二个</a>");
    QStringList tapped;
    tool->onTap = {&owner, [&](const AdEntryPtr& ad) { tapped << ad->splashLanding().url; }};
    tap("第一个");
    ASSERT_TRUE(waitUntil([&] { return !tapped.isEmpty(); }));
    tap("第二个");
    advance(1s);
    EXPECT_THAT(tapped, ElementsAre("https://ads.example/1"));
}

} // namespace
