#include "Common/session/ZVUser_Info.h"
#include "api/CreditsMallCalls.h"
#include "platform/controls/Spinner.h"
#include "platform/pages/NavigationStack.h"
#include "points/mall/CreditWebView.h"
#include "points/mall/CreditWebViewController.h"
#include "routes/AccountRoutes.h"
#include "routes/CardsRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/WebRoutes.h"
#include "share/UQShareView.h"
#include "support/app/PageTest.h"

#include <QUrlQuery>

namespace {

const QString AutoLogin = "duiba/autologin.json";

class CreditsMall : public PageTest {
protected:
    CreditWebViewController* top()
    {
        return dynamic_cast<CreditWebViewController*>(routes::mainNav()->topPage());
    }

    QString mall(const QString& page) { return sandbox.otherAddress() + "/credits/" + page; }

    /// The mall greets the user by the nickname that the application shows.
    static QString greeting() { return "欢迎你，" + ZVUser_Info::getUserInfo().my_nickName; }

    /// Whether the page in front shows that it is loading.
    bool isBusy()
    {
        const QList<QWidget*> views = top()->findChildren<QWidget*>();
        return std::ranges::any_of(
            views, [](QWidget* view) { return dynamic_cast<Spinner*>(view) && view->isVisible(); });
    }
};

TEST_F(CreditsMall, AGridEntryLogsInAndTheCommandLinksMoveBetweenPages)
{
    const QString userId = logIn();
    sandbox.answer("duibaBanner.json",
                   sandbox::ok(QJsonArray{QJsonObject{{"name", "积分兑换"}, {"type", 7}, {"h5_url", ""}}}));
    open(routes::WelfareTab{});
    tap("积分兑换");
    EXPECT_TRUE(opened<routes::PointsMallWeb>());
    EXPECT_TRUE(shows(greeting()));
    EXPECT_EQ(sandbox.last(AutoLogin)["uid"], userId);
    EXPECT_EQ(sandbox.count("credits/autoLogin/autologin"), 1);
    shot("credits-mall");
    // Its pages know it by the user agent, which other pages never show.
    EXPECT_TRUE(sandbox.last("credits/home").header("user-agent").endsWith(" Duiba/1.0.1"));
    // The home describes itself for a share; the goods pages do not.
    tap("分享");
    EXPECT_TRUE(shows("朋友圈"));
    const UQShareView* panel = nullptr;
    for (const QWidget* view : window().findChildren<QWidget*>())
        panel = panel ? panel : dynamic_cast<const UQShareView*>(view);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->content, "用积分兑换上网加速卡和养生茶");
    EXPECT_EQ(panel->URL, mall("home"));
    tap("取消");
    EXPECT_TRUE(waitUntil([&] { return !showsNow("朋友圈"); }));

    tap("1小时加速卡");
    EXPECT_EQ(depth(), 3);
    EXPECT_TRUE(shows("立即兑换"));
    EXPECT_EQ(top()->currentTitle(), "1小时加速卡");
    EXPECT_FALSE(canTap("分享"));
    EXPECT_EQ(top()->webView()->WebView::url().toString(), mall("item?id=105&none"));

    // The mall tells the operator, who takes the points and writes them in the ledger.
    tap("立即兑换");
    EXPECT_TRUE(shows("已用100积分兑换1小时加速卡，剩余400积分。"));
    shot("credits-mall-exchanged");
    // A reload is no second exchange.
    sandbox.clearRequests();
    top()->webView()->reload();
    EXPECT_TRUE(waitUntil([&] { return sandbox.count("credits/exchange") > 0; }));
    EXPECT_TRUE(shows("剩余400积分"));
    sandbox.clearRequests();
    tap("返回首页");
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(waitUntil([&] { return sandbox.count("credits/home") > 0; }));
    EXPECT_TRUE(sandbox.last("credits/home").target.endsWith("home?none"));
    EXPECT_TRUE(shows("可用积分：400"));
    // The refresh goes before the auto-login, which would cover it.
    EXPECT_EQ(sandbox.count(AutoLogin), 0);

    back();
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("兑换1小时加速卡"));
    // The card is the user's, to be used.
    open(routes::SpeedCards{});
    EXPECT_TRUE(shows("1小时加速卡"));
    EXPECT_TRUE(shows("加速时长：1小时"));

    open(routes::Web{.url = sandbox.address() + "/h5/article.html?id=1"});
    EXPECT_TRUE(waitUntil([&] { return sandbox.count("h5/article.html") > 0; }));
    EXPECT_FALSE(sandbox.last("h5/article.html").header("user-agent").contains("Duiba"));
}

TEST_F(CreditsMall, AnExchangeBeyondThePointsIsRefusedWithTheReason)
{
    logIn();
    open(routes::PointsMallWeb{});
    tap("养生茶一盒");
    EXPECT_TRUE(shows("立即兑换"));
    EXPECT_TRUE(waitUntil([&] { return !isBusy(); }));
    sandbox.stall("credits/exchange");
    tap("立即兑换");
    EXPECT_TRUE(waitUntil([&] { return isBusy(); }));
    shot("credits-mall-loading");
    release();
    EXPECT_TRUE(shows("积分不足：需要800积分，你现有500积分"));
    EXPECT_TRUE(waitUntil([&] { return !isBusy(); }));
    EXPECT_EQ(top()->currentTitle(), "兑换失败");
    shot("credits-mall-refused");
    tap("返回");
    EXPECT_TRUE(shows("可用积分：500"));
}

TEST_F(CreditsMall, TheMallLogsInOnlyTheUserOfTheToken)
{
    logIn();
    open(routes::PointsMallWeb{});
    EXPECT_TRUE(shows(greeting()));
    // A login address that the operator did not sign, for someone else.
    top()->webView()->load(QUrl(mall("autoLogin/autologin?uid=100002&dbredirect=") + mall("home")));
    EXPECT_TRUE(shows("登录链接无效"));
    top()->webView()->load(QUrl(mall("home")));
    EXPECT_TRUE(shows(greeting()));
}

TEST_F(CreditsMall, APageAtALoginAddressIsNotOfferedForSharing)
{
    logIn();
    sandbox.answerRaw("credits/autoLogin/autologin",
                      "<html><head><title>积分商城</title><meta name=\"description\" content=\"好礼\"></head>"
                      "<body>欢迎</body></html>",
                      "text/html");
    open(routes::PointsMallWeb{});
    EXPECT_TRUE(shows("欢迎"));
    settle();
    advance(1s);
    EXPECT_FALSE(canTap("分享"));
}

TEST_F(CreditsMall, TheAutoLoginGoesPastTheEngine)
{
    logIn();
    QObject owner;
    int failed = 0;
    const auto ask = [&] {
        DuiBaRequest::duiBaRequestWithUserID("1", {}, {}, {&owner, [&](const RequestError&) { ++failed; }});
    };

    // A 401 of the mall's address is no end of the login.
    sandbox.fail(AutoLogin, 401);
    ask();
    settle();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(ZVUser_Info::hasLogin());

    // It waits for an answer as long as the operator's requests do.
    sandbox.stall(AutoLogin);
    ask();
    settle();
    advance(19s);
    EXPECT_EQ(sandbox.count(AutoLogin), 2);
    EXPECT_EQ(failed, 1);
    advance(1s);
    EXPECT_EQ(failed, 2);
    release();
}

TEST_F(CreditsMall, AMallPageThatCannotLogInOrLoadOffersARetry)
{
    logIn();
    sandbox.stall(AutoLogin);
    open(routes::PointsMallWeb{});
    advance(19s);
    EXPECT_FALSE(showsNow("网络连接失败"));
    advance(1s);
    EXPECT_TRUE(shows("网络连接失败"));
    // A load that has ended is no longer under way: the page goes by the mall's name.
    EXPECT_TRUE(showsNow("积分商城"));
    EXPECT_FALSE(showsNow("加载中"));
    shot("credits-mall-failed");

    // The login's address comes, but the mall is silent.
    sandbox.restore();
    sandbox.stall("credits/autoLogin/autologin");
    tap("刷新重试");
    EXPECT_FALSE(showsNow("网络连接失败"));
    advance(20s);
    EXPECT_TRUE(shows("网络连接失败"));

    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows(greeting()));
    EXPECT_FALSE(showsNow("网络连接失败"));
    EXPECT_EQ(sandbox.count(AutoLogin), 3);
}

TEST_F(CreditsMall, BackCommandsFindTheirPages)
{
    logIn();
    open(routes::PointsMallWeb{});
    EXPECT_TRUE(shows("养生茶一盒"));
    tap("养生茶一盒");
    tap("回到首页");
    EXPECT_EQ(depth(), 1);

    tap("1小时加速卡");
    tap("返回");
    EXPECT_EQ(depth(), 1);

    // A command word anywhere in the address counts, and the first is made "none".
    EXPECT_FALSE(top()->webView()->shouldStartLoad(QUrl(mall("home?dbbackroot=1&dbbackrefresh=2"))));
    EXPECT_EQ(depth(), 0);
}

TEST_F(CreditsMall, TheLoginLinkLogsInAndReturnsToTheMallPage)
{
    sandbox.addAccount();
    open(routes::PointsMallWeb{});
    EXPECT_TRUE(shows("登录后可用积分兑换好礼"));
    sandbox.clearRequests();
    tap("登录");
    advance(1s);
    EXPECT_TRUE(opened<routes::PromptLogin>());
    logInBySms();
    advance(3s);
    EXPECT_TRUE(shows(greeting()));
    // The mall page that showed the login link is asked for.
    EXPECT_EQ(sandbox.requests(AutoLogin).first()["dbredirect"], mall("home"));
}

TEST_F(CreditsMall, TheRedirectStaysOneValue)
{
    logIn();
    const QString redirect = mall("item?id=105&uid=999");
    const QUrl address(DuiBaRequest::gainURLWithUserID("42", redirect));
    const QUrlQuery query(address);
    EXPECT_EQ(query.allQueryItemValues("uid"), QStringList{"42"});
    EXPECT_EQ(query.queryItemValue("dbredirect", QUrl::FullyDecoded), redirect);
    EXPECT_EQ(query.queryItemValue("timestamp").size(), 10);

    open(routes::PointsMallWeb{.duibaURL = redirect});
    EXPECT_TRUE(shows("立即兑换"));
    EXPECT_EQ(sandbox.last(AutoLogin)["dbredirect"], redirect);
}

TEST_F(CreditsMall, OnlyAnAddressCompletesTheAutoLogin)
{
    for (const QByteArray& reply :
         {QByteArray(R"({"code": "0"})"), QByteArray(R"({"code": "1", "errorMsg": "x"})"),
          QByteArray("<html>"), QByteArray("")}) {
        sandbox.answerRaw(AutoLogin, reply);
        QObject owner;
        int completed = 0;
        int failed = 0;
        DuiBaRequest::duiBaRequestWithUserID("1", {}, {&owner, [&](const QString&) { ++completed; }},
                                             {&owner, [&](const RequestError&) { ++failed; }});
        settle();
        EXPECT_EQ(completed, 0) << reply.toStdString();
        EXPECT_EQ(failed, 1) << reply.toStdString();
    }
    sandbox.fail(AutoLogin, 502);
    QObject owner;
    int failed = 0;
    DuiBaRequest::duiBaRequestWithUserID("1", {}, {}, {&owner, [&](const RequestError&) { ++failed; }});
    settle();
    EXPECT_EQ(failed, 1);
}

TEST_F(CreditsMall, LinksAreSortedAsTheMallMeansThem)
{
    auto* view = new CreditWebView({0, 0, 10, 10});
    QObject listener;
    QStringList heard;
    for (const auto* notice :
         {&CreditWebView::NewOpen, &CreditWebView::BackRefresh, &CreditWebView::BackRootRefresh,
          &CreditWebView::BackRoot, &CreditWebView::Back})
        notice->observe({&listener, [&heard](const CreditWebView*, const QString& url) { heard << url; }});
    int visits = 0;
    CreditWebView::AutoLoginVisit.observe({&listener, [&](const CreditWebView*) { ++visits; }});

    EXPECT_TRUE(view->shouldStartLoad(QUrl("http://mall.example/AUTOLOGIN/AutoLogin?uid=1")));
    EXPECT_EQ(visits, 1);
    EXPECT_TRUE(view->shouldStartLoad(QUrl("objc://duiba/login/extra")));
    EXPECT_FALSE(view->shouldStartLoad(QUrl("http://mall.example/a?dbnewopen&dbnewopen")));
    EXPECT_FALSE(view->shouldStartLoad(QUrl("http://mall.example/a?dbbackroot&dbbackrefresh")));
    EXPECT_FALSE(view->shouldStartLoad(QUrl("http://mall.example/a?dbback=1")));
    EXPECT_FALSE(view->shouldStartLoad(QUrl()));
    EXPECT_EQ(heard, (QStringList{"http://mall.example/a?none&dbnewopen",
                                  "http://mall.example/a?dbbackroot&none", "http://mall.example/a?none=1"}));
    delete view;
}

} // namespace
