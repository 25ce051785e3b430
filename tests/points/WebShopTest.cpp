#include "Common/session/ZVUser_Info.h"
#include "ads/AdEntry.h"
#include "platform/device/Outside.h"
#include "platform/pages/NavigationStack.h"
#include "platform/web/WebView.h"
#include "points/shop/YouzanWebVC.h"
#include "routes/AccountRoutes.h"
#include "routes/MallRoutes.h"
#include "support/app/PageTest.h"

namespace {

class WebShop : public PageTest {
protected:
    QString shop(const QString& page) { return sandbox.otherAddress() + "/webshop/" + page; }
};

TEST_F(WebShop, ATypeFiveEntryOpensTheShopWhichAsksForTheLogin)
{
    sandbox.addAccount();
    AdEntry({.type = "5", .url = shop("home")}).jumpVC();
    settle();
    EXPECT_TRUE(opened<routes::WebShop>());
    EXPECT_TRUE(shows("家用电子血压计"));
    advance(1s);
    EXPECT_TRUE(opened<routes::PromptLogin>());
    logInBySms();
    advance(3s);
    EXPECT_TRUE(opened<routes::WebShop>());
    EXPECT_TRUE(shows("（13800138000）"));
    shot("web-shop");

    tap("分享");
    EXPECT_TRUE(shows("数据已经复制到黏贴版"));
    EXPECT_EQ(Device::clipboardText(), "健康好物\r" + shop("home"));
    // The alert shows the link on a line of its own.
    EXPECT_TRUE(showsNow("健康好物\n" + shop("home")));
    shot("web-shop-share");
    tap("好的");
}

TEST_F(WebShop, TheCloseButtonComesInsideTheShopAndBackWalksThePages)
{
    logIn();
    open(routes::WebShop{shop("home")});
    EXPECT_TRUE(shows("（13800138000）"));
    EXPECT_FALSE(canTap("关闭"));
    tap("无糖燕麦片");
    EXPECT_TRUE(shows("正品保障，七天无理由退换。"));
    EXPECT_TRUE(waitUntil([this] { return canTap("关闭"); }));
    EXPECT_EQ(rectOf("关闭").topLeft(), QPoint(34, 21));

    back();
    EXPECT_TRUE(shows("无糖燕麦片"));
    EXPECT_TRUE(waitUntil([this] { return !canTap("关闭"); }));
    back();
    EXPECT_EQ(depth(), 0);
}

TEST_F(WebShop, AnotherSiteHearsNothingOfTheUser)
{
    logIn();
    open(routes::WebShop{sandbox.address() + "/webshop/home"});
    EXPECT_TRUE(shows("家用电子血压计"));
    advance(1s);
    EXPECT_TRUE(showsNow("正在确认你的身份…"));
    EXPECT_FALSE(showsNow("（13800138000）"));
    // Its "web_ready" is not heard either.
    EXPECT_FALSE(canTap("分享"));
}

TEST_F(WebShop, APageThatTookTheShopsPlaceDuringTheLoginHearsNothing)
{
    sandbox.addAccount();
    open(routes::WebShop{shop("home")});
    EXPECT_TRUE(shows("家用电子血压计"));
    advance(1s);
    EXPECT_TRUE(opened<routes::PromptLogin>());

    // Behind the login page, the shop's page sends the view to another site.
    const auto shopPage = std::ranges::find_if(routes::mainNav()->pages(),
                                               [](Page* page) { return dynamic_cast<YouzanWebVC*>(page); });
    ASSERT_NE(shopPage, routes::mainNav()->pages().end());
    WebView* web = nullptr;
    for (QWidget* view : (*shopPage)->findChildren<QWidget*>())
        web = web ? web : dynamic_cast<WebView*>(view);
    ASSERT_TRUE(web);
    web->runScript(QString("location.href = '%1'").arg(sandbox.address() + "/webshop/goods?id=2"));
    EXPECT_TRUE(waitUntil([&] { return web->title() == "无糖燕麦片"; }));

    logInBySms();
    advance(3s);
    EXPECT_TRUE(opened<routes::WebShop>());
    EXPECT_TRUE(shows("正品保障，七天无理由退换。"));
    EXPECT_FALSE(showsNow("13800138000"));
}

} // namespace
