#include "app/tabs/ZVMainViewController.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/MyCenter.h"
#include "api/AccountCalls.h"
#include "platform/clients/Analytics.h"
#include "routes/CirclesRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"

void ZVMainViewController::viewDidLoad()
{
    setBackgroundColor(Qt::white);
    Notifications::ShowAwardRedView.observe(
        {this, [this](bool visible) { tabBar()->setRedDotVisible(visible, int(Tab::Welfare)); }});
    createTabBar();
}

void ZVMainViewController::createTabBar()
{
    Page* news = routes::make(routes::NewsTab{});
    setTabs({
        {{"首页", "botton_logo", "botton_logo_blue"}, routes::make(routes::HomeTab{})},
        {{"健康圈", "botton_health", "botton_health_blue"}, routes::make(routes::CirclesTab{})},
        {{"消息", "icon_tabbar_message_normal", "icon_tabbar_message_selected"},
         routes::make(routes::MessagesTab{})},
        {{"福利社", "icon_tabbar_fulishe_normal", "icon_tabbar_fulishe_selected"},
         routes::make(routes::WelfareTab{})},
        {{"健康资讯", "icon_tabbar_news_normal", "icon_tabbar_news_selected"}, news},
    });
    // Built at once, so that its titles are there when the home page asks for one.
    news->loadViewIfNeeded();
}

void ZVMainViewController::requestTab(int index)
{
    if (Tab(index) != Tab::Welfare)
        return selectedTabWithIndex(index);

    // The user may also have logged in on a page behind the one that the gate opened.
    const Action openForUser{this, [this] {
                                 if (ZVUser_Info::hasLogin())
                                     select(Tab::Welfare);
                             }};
    PublicConfig::authenticateRun(openForUser, openForUser);
}

void ZVMainViewController::didSelectTab(int index)
{
    switch (Tab(index)) {
    case Tab::Home:
        break;
    case Tab::Circles:
        Analytics::event("tabjkqdj", "底部TAB栏“健康圈”点击量");
        PublicConfig::statisticsJumpHealthCicle();
        break;
    case Tab::Messages:
        Analytics::event("Homepage_News_click", "首页_消息tab");
        break;
    case Tab::Welfare:
        Analytics::event("Homepage_Welfare_click", "首页_福利社_tab");
        break;
    case Tab::News:
        Analytics::event("Homepage_Article_click", "首页_健康资讯tab");
        break;
    }
}

void ZVMainViewController::jumpHome()
{
    PublicConfig::returnToTabs();
    if (currentTab() != Tab::Home)
        tapTab(Tab::Home);
}

void ZVMainViewController::setBadge(Tab tab, int count)
{
    if (tabBar())
        tabBar()->setTabBarCount(count, int(tab));
}

void ZVMainViewController::setTabBarHidden(bool hidden)
{
    if (tabBar())
        tabBar()->setHidden(hidden);
}

void ZVMainViewController::doLoginSueccs(const QJsonObject& user)
{
    ZVUser_Info::getUserInfo().loadData(user);
}

void ZVMainViewController::logOut()
{
    const auto loggedOut = [] {
        ZVUser_Info::getUserInfo().logOut();
        shell::myCenter().checkLogin();
    };
    HTTPRequest::logOutWith({appLifetime(), loggedOut},
                            {this, [](const RequestError& error) { toast(error.message()); }});
}
