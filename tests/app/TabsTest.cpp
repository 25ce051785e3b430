#include "Common/shell/Tabs.h"
#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "app/tabs/ZVMainViewController.h"
#include "platform/clients/Analytics.h"
#include "routes/AccountRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PointsRoutes.h"
#include "support/app/AppTest.h"

namespace {

class Tabs : public AppTest {
protected:
    ZVMainViewController& tabs() { return *routes::mainNav()->find<ZVMainViewController>(); }
    void tapTab(Tab tab) { tap(37 + 75 * int(tab), 645); }
    testing::AssertionResult tabShows(std::type_index route) { return opened(tabs().visiblePage(), route); }

    QStringList textsOnBar()
    {
        QStringList shown;
        for (QObject* child : tabs().tabBar()->children())
            if (const auto* view = dynamic_cast<View*>(child); view && view->isVisible())
                shown << view->visibleTexts() << view->accessibleName();
        return shown;
    }
};

TEST_F(Tabs, EachTabShowsItsRootAndIsCounted)
{
    EXPECT_TRUE(tabShows(typeid(routes::HomeTab)));
    shot("tabs");

    const std::tuple<Tab, std::type_index, QString> others[] = {
        {Tab::Circles, typeid(routes::CirclesTab), "tabjkqdj"},
        {Tab::Messages, typeid(routes::MessagesTab), "Homepage_News_click"},
        {Tab::News, typeid(routes::NewsTab), "Homepage_Article_click"},
    };
    for (const auto& [tab, route, event] : others) {
        shell::tabs().tapTab(tab);
        shell::tabs().tapTab(tab);
        settle();
        EXPECT_TRUE(tabShows(route));
        EXPECT_TRUE(tabs().visiblePage()->isShown());
        EXPECT_EQ(Analytics::eventCount(event), 1) << "a tap on the current tab is not counted";
    }
}

TEST_F(Tabs, WelfareOpensOnlyAfterALogin)
{
    tapTab(Tab::Welfare);
    advance(500ms);
    ASSERT_TRUE(opened<routes::PromptLogin>());
    back();
    advance(1s);
    EXPECT_EQ(shell::tabs().currentTab(), Tab::Home);

    tapTab(Tab::Welfare);
    logInBySms();
    EXPECT_TRUE(waitUntil([this] { return bool(tabShows(typeid(routes::WelfareTab))); }));
}

TEST_F(Tabs, AnyTapReturnsTheCurrentTabToItsRoot)
{
    NavigationStack* homeStack = tabs().visiblePage()->navigationController();
    for (const Tab tapped : {Tab::Home, Tab::News}) {
        homeStack->push(new Page);
        settle();
        tapTab(tapped);
        EXPECT_EQ(homeStack->count(), 1);
        EXPECT_EQ(shell::tabs().currentTab(), tapped);
    }
}

TEST_F(Tabs, ALogoutNeedsTheServersConsent)
{
    logIn();
    sandbox.fail("user/logout.html");
    tabs().logOut();
    settle();
    EXPECT_TRUE(ZVUser_Info::hasLogin());

    sandbox.restore();
    tabs().logOut();
    settle();
    EXPECT_FALSE(ZVUser_Info::hasLogin());
}

TEST_F(Tabs, BadgesAndTheWelfareDot)
{
    using testing::Contains;
    using testing::Not;

    shell::tabs().setBadge(Tab::Messages, 99);
    shell::tabs().setBadge(Tab::Home, 100);
    tabs().tabBar()->showBadge("新", int(Tab::News));
    Notifications::ShowAwardRedView.post(true);
    EXPECT_THAT(textsOnBar(), testing::IsSupersetOf<QString>({"99", "...", "新", "福利社有新内容"}));
    shot("tab-badges");

    shell::tabs().select(Tab::Home);
    shell::tabs().setBadge(Tab::Messages, 0);
    Notifications::ShowAwardRedView.post(false);
    for (const QString gone : {"...", "0", "福利社有新内容"})
        EXPECT_THAT(textsOnBar(), Not(Contains(gone)));
}

} // namespace
