#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "WebTest.h"
#include "platform/clients/Analytics.h"
#include "platform/clients/SocialClient.h"
#include "platform/device/Outside.h"
#include "ui/page/XXNavigationController.h"
#include "web/Interception.h"
#include "web/ZVWebViewController.h"

namespace {

class Container : public WebTest {
protected:
    void configure(Configuration& configuration) override
    {
        WebTest::configure(configuration);
        configuration.set("partners/app_store", sandbox.otherAddress() + "/pages/store");
    }

    ZVWebViewController& screen() { return static_cast<ZVWebViewController&>(*container); }
    void openArticle() { openPath("/h5/article.html?id=7&title=春季护肝五件事"); }
};

TEST_F(Container, AnArticleIsFavouredFollowedSharedAndStillAFavouriteWhenReopened)
{
    logIn();
    int changes = 0;
    Notifications::FavoriteStatusChange.observe({&owner, [&] { ++changes; }});
    openArticle();
    EXPECT_TRUE(shows("春季护肝五件事"));
    EXPECT_FALSE(canTap("关闭"));
    EXPECT_EQ(Analytics::eventCount("h5_zixun"), 1);
    tap("收藏");
    EXPECT_EQ(changes, 1);
    shot("article");

    scrollTo("体检报告上的箭头");
    shot("article-end");
    tap("体检报告上的箭头");
    EXPECT_TRUE(canTap("关闭"));
    EXPECT_FALSE(canTap("取消收藏"));
    tap("返回");
    EXPECT_TRUE(canTap("取消收藏"));

    tap("分享");
    shot("article-share");
    tap("微博");
    tap("模拟发送");
    EXPECT_TRUE(shows("分享成功"));
    const SocialClient::Share sent = SocialClient::simulatedShares().value(0);
    EXPECT_EQ(sent.target, SocialClient::Target::Weibo);
    EXPECT_EQ(sent.title, "春季护肝五件事");
    EXPECT_TRUE(sent.description.startsWith("早了解"));
    EXPECT_TRUE(sent.url.contains("id=7") && sent.url.endsWith("&quorin_share=1"));

    tap("返回");
    EXPECT_EQ(depth(), 0);
    openArticle();
    tap("取消收藏");
    EXPECT_EQ(sandbox.last("delCollectionHosInfo.json")["hos_info_id"], "7");
    EXPECT_EQ(changes, 2);
}

TEST_F(Container, AFailedOrRefusedFavouriteChangesNothing)
{
    logIn();
    openArticle();
    sandbox.answer("addCollectionHosInfo.json", sandbox::refuse("已下架"));
    tap("收藏");
    sandbox.fail("addCollectionHosInfo.json");
    tap("收藏");
    EXPECT_TRUE(shows("收藏失败"));
    EXPECT_FALSE(showsNow("努力加载中"));
    EXPECT_FALSE(canTap("取消收藏"));
}

TEST_F(Container, ALateFavouriteStateDoesNotShowOnTheNextPage)
{
    sandbox.stall("findInfoIsCollection.json");
    openArticle();
    visit("/pages/other");
    release();
    EXPECT_FALSE(canTap("收藏"));
}

TEST_F(Container, AHiddenShareButtonShowsOnlyForAPageThatAsks)
{
    openHtml("<meta name=h5_needshare content=1>正文",
             {.title = "活动", .needHideShare = true, .cat_title = "春日活动"});
    EXPECT_TRUE(shows("活动"));
    tap("分享");
    tap("QQ");
    tap("模拟取消");
    EXPECT_TRUE(shows("分享失败"));
    EXPECT_EQ(SocialClient::simulatedShares().value(0).title, "春日活动");
    EXPECT_EQ(SocialClient::simulatedShares().value(0).description, " ");

    advance(3s);
    visit("/pages/other");
    EXPECT_FALSE(canTap("分享"));
    tap("关闭");
    EXPECT_EQ(depth(), 0);
}

TEST(SharedDescription, IsCutOnlyBeyond1024Characters)
{
    EXPECT_EQ(sharedDescription(QString(1024, 'a')).size(), 1024);
    EXPECT_EQ(sharedDescription(QString(1025, 'a')).size(), 1023);
}

TEST_F(Container, AddressesAreJudgedInOrder)
{
    using enum Interception::Verdict;
    const QString actions = sandbox.address() + "/?";
    const QList<std::pair<QString, Interception::Verdict>> cases{
        {"http://weibo.example/share/share.php?url=x", Refused},
        {actions + "action=pay", OperatorAction},
        {"http://shop.example/?next=" + actions + "action=pay", Allowed},
        {"http://cmbnprm/", BankResult},
        {"http://cmbls/cmbKeyboard?id=1", BankKeyboard},
        {"http://jump.example/?to=http://ads.example/delivery/yd.do", Refused},
        {sandbox.otherAddress() + "/app/1", AppStore},
    };
    for (const auto& [address, verdict] : cases)
        EXPECT_EQ(interceptionOf(address).verdict, verdict) << address.toStdString();

    PublicConfig::updateDataServicesToLocalData(QJsonArray{"", "tracker.example"}, "BlackUrl");
    EXPECT_FALSE(interceptionOf("https://a.tracker.example/x").mayLoad());
    EXPECT_TRUE(interceptionOf("http://ads.example/delivery/yd.do").mayLoad());
}

TEST_F(Container, BlacklistedAddressesStayOutAndTheStoreAndTheTelephoneAreHandedOn)
{
    PublicConfig::updateDataServicesToLocalData(QJsonArray{"pages/banned"}, "BlackUrl");
    int storeVisits = 0;
    openHtml("<a href='tel:057188886666'>致电医院</a>", {.jumpAppstore = {&owner, [&] { ++storeVisits; }}});
    visit("/pages/banned");
    visit("tel:110");
    EXPECT_EQ(sandbox.count("pages/banned"), 0);
    tap("致电医院");
    EXPECT_EQ(Device::openedAddresses(), QList{QUrl("tel:057188886666")});

    visit(sandbox.otherAddress() + "/pages/store");
    EXPECT_EQ(storeVisits, 1);
    EXPECT_EQ(sandbox.count("pages/store"), 1);
}

TEST_F(Container, AStandingPageHasOnlyItsCloseButton)
{
    int closes = 0;
    routes::setMainNav(new XXNavigationController(routes::make(routes::Web{
        .url = sandbox.address() + "/pages/landing", .needHideShare = true, .closeEvent = {&owner, [&] {
                                                                                               ++closes;
                                                                                           }}})));
    window().setRootPage(routes::mainNav());
    settle();
    EXPECT_FALSE(canTap("返回"));
    shot("landing");
    tap("关闭");
    EXPECT_EQ(closes, 1);
}

TEST_F(Container, ThePageHearsOfTheBackgroundAndOfAPaymentsResult)
{
    openHtml("<script>heard = ''; stop_html = () => heard += 'stop '; back_html = () => heard += 'back ';"
             "QuorinBridge.onMessage = data => heard += data</script>");
    screen().runStopH5Statistics();
    screen().runStartH5Statistics();
    settle();
    screen().payresultToWeb(12);
    settle();
    EXPECT_EQ(run("heard"), "stop back 12");
}

TEST_F(Container, ARetryRemakesOnlyTheWebView)
{
    int setUps = 0;
    openHtml("正文", {.delayBlock = {&owner, [&] { ++setUps; }}});
    screen().loadFilaseView();
    tap("刷新重试");
    advance(1s);
    EXPECT_EQ(sandbox.count("own.html"), 2);
    EXPECT_EQ(setUps, 1);
    call("sendToastHandler", "{toast: '又回来了'}");
    EXPECT_TRUE(shows("又回来了"));
}

TEST_F(Container, AFirstPageThatNeverCameOffersARetry)
{
    sandbox.answerRaw("own.html", "", "text/html", 502);
    openPath("/own.html");
    EXPECT_TRUE(shows("网络连接失败"));
    shot("web-load-failed");

    sandbox.restore();
    sandbox.answerRaw("own.html", "<p>正文</p>", "text/html; charset=utf-8");
    tap("刷新重试");
    advance(1s);
    EXPECT_TRUE(shows("正文"));
    EXPECT_FALSE(showsNow("网络连接失败"));

    // A link that fails later is not covered: the way back is open.
    sandbox.answerRaw("gone.html", "", "text/html", 502);
    visit(sandbox.address() + "/gone.html");
    EXPECT_FALSE(showsNow("网络连接失败"));
}

TEST_F(Container, AFirstPageWhoseServerIsSilentOffersARetryAfterTwentySeconds)
{
    sandbox.stall("own.html");
    openPath("/own.html");
    advance(19s);
    EXPECT_FALSE(showsNow("网络连接失败"));
    advance(1s);
    EXPECT_TRUE(shows("网络连接失败"));

    sandbox.answerRaw("own.html", "<p>正文</p>", "text/html; charset=utf-8");
    sandbox.release();
    tap("刷新重试");
    advance(1s);
    EXPECT_TRUE(shows("正文"));
    advance(60s);
    EXPECT_FALSE(showsNow("网络连接失败")) << "a page that came is not given up";
}

TEST_F(Container, WithoutAnAddressNothingLoadsAndTheWayBackIsOpen)
{
    openPage({});
    EXPECT_FALSE(canTap("分享"));
    tap("返回");
    EXPECT_EQ(depth(), 0);
}

} // namespace
