#include "home/page/ZVHomeViewController.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Application.h"
#include "Common/shell/Network.h"
#include "Common/shell/Tabs.h"
#include "api/MessageCentreCalls.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "home/page/HomeTable.h"
#include "home/page/HomeTopBar.h"
#include "home/page/HomeWifiHint.h"
#include "home/page/UQHomeView.h"
#include "home/page/WifiDrawer.h"
#include "home/prompt/HomePromptRow.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/Outside.h"
#include "routes/HomeRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MineRoutes.h"
#include "services/PageJumps.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr Duration VersionCheckDelay = 3s;
constexpr Duration WifiRefreshDelay = 1s;
constexpr Duration HintTime = 5s;

/// The "点我上网" hint, below the top bar's network status.
constexpr QSizeF HintSize{69, 71};
constexpr qreal HintRight = 5;
constexpr qreal HintTop = 55;

void openMyCenter()
{
    routes::push(routes::MyCenter{});
    Analytics::event("Homepage_Mine_click", "首页_个人中心");
}

} // namespace

void ZVHomeViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "首页健康";

    zvHomeView = add<UQHomeView>(Screen::BelowNavBar.adjusted(0, 0, 0, -Screen::TabBarHeight));
    zvHomeView->popUpAd.isCovered = [this] { return !selectWindow.isNull(); };
    addTopBar();
    wifiDrawer = add<WifiDrawer>(Screen::Bounds.adjusted(0, 0, 0, -Screen::TabBarHeight));
    observeChanges();

    if (UQSelectDepartmentWindow::isDue())
        askForDepartment();
    Clock::after(VersionCheckDelay, {this, [] { shell::application().checkVersion(); }});
    getHomeMessageCount();
    if (std::exchange(needRefresh, false))
        zvHomeView->requestData();
    topBar->netDownRateInfo();
}

void ZVHomeViewController::addTopBar()
{
    topBar = navgationView->add<HomeTopBar>(navgationView->bounds());
    topBar->onMyCenter = {this, openMyCenter};
    topBar->onNetwork = {this, &ZVHomeViewController::settingWifi};
    topBar->onSearch = {this, &ZVHomeViewController::homeSearchBtnClick};

    dianwoIV =
        add<ImageView>({{Screen::Width - HintRight - HintSize.width(), HintTop}, HintSize}, "moredianwo");
    dianwoIV->setOnTap({dianwoIV, &QWidget::hide});
    dianwoIV->hide();
}

void ZVHomeViewController::observeChanges()
{
    payloads.onWaitEnded = {this, [this] { hideAllHuds(this); }};
    Notifications::AppNetChanged.observe({this, &ZVHomeViewController::showStatus});
    Notifications::HomeMessageCount.observe({this, &ZVHomeViewController::getHomeMessageCount});
    Notifications::LoginStatusChange.observe({this, [] { Notifications::HomeMessageCount.post(); }});
    Notifications::WifiStateHideState.observe({this, [this] {
                                                   if (isShown())
                                                       updateStatusBar();
                                               }});
}

void ZVHomeViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    updateStatusBar();
    reFreshWifiView();
    Notifications::HomeViewWillAppear.post();
}

void ZVHomeViewController::updateStatusBar()
{
    const bool showsBlueBar = !searchVC && wifiStateViewHashidden();
    Window::current().setStatusBarStyle(showsBlueBar ? StatusBarStyle::Light : StatusBarStyle::Dark);
}

void ZVHomeViewController::goBack()
{
    if (searchVC)
        cancelBtnClick();
    else
        wifiDrawer->close();
}

// The home view

void ZVHomeViewController::requestData()
{
    if (zvHomeView)
        zvHomeView->requestData();
    else
        needRefresh = true;
}

void ZVHomeViewController::jumpAppRequestData()
{
    if (zvHomeView)
        zvHomeView->jumpAppRequestData();
    else
        needRefresh = true;
}

void ZVHomeViewController::reloadNetStatusPrompt()
{
    if (zvHomeView)
        zvHomeView->m_tableView->promptRow->reloadNetStatusPrompt();
}

void ZVHomeViewController::reloadNetStatusPrompt(const QJsonObject& prompt)
{
    if (zvHomeView)
        zvHomeView->m_tableView->promptRow->reloadNetStatusPrompt(prompt);
}

bool ZVHomeViewController::interstitialHasShow() const
{
    return zvHomeView && zvHomeView->interstitial.hasShow();
}

void ZVHomeViewController::showCachePop()
{
    if (zvHomeView)
        zvHomeView->popUpAd.showCachePop();
}

// The first choice of a department

void ZVHomeViewController::askForDepartment()
{
    selectWindow = UQSelectDepartmentWindow::present();
    selectWindow->didselectBlock = {zvHomeView, &UQHomeView::layoutDepart};
    selectWindow->didselectOtherBlock = {this, &ZVHomeViewController::chooseOtherDepartment};
    selectWindow->didClose = {this, [this] { selectWindow.clear(); }};
}

void ZVHomeViewController::chooseOtherDepartment()
{
    const auto chosen = [this] {
        zvHomeView->layoutDepart();
        if (selectWindow)
            selectWindow->close();
    };
    routes::push(routes::ChooseFollowedDepartment{.isRootSouce = true, .selectChangeBlock = {this, chosen}},
                 nullptr, false);
    zvHomeView->layoutDepart();
}

bool ZVHomeViewController::hideSeleWindow()
{
    if (selectWindow)
        selectWindow->showAgain();
    return !selectWindow.isNull();
}

// The network

void ZVHomeViewController::settingWifi()
{
    Analytics::event("Homepage_Wifi_click", "首页wifi点击量");
    if (ZVCommonTool::isInHospital())
        return rightBtnClick();
    showAlert({}, "请连接在QuorinWiFi下，可享受更好的上网服务~",
              {AlertAction::cancel(), {"去设置", {this, [] { Device::openWifiSettings(); }}}});
}

void ZVHomeViewController::rightBtnClick()
{
    if (!wifiDrawer)
        return;
    if (wifiDrawer->isOpen())
        return wifiDrawer->close();
    dianwoIV->hide();
    wifiDrawer->open();
}

void ZVHomeViewController::hideHomeFC()
{
    if (wifiDrawer)
        wifiDrawer->close(false);
}

bool ZVHomeViewController::wifiStateViewHashidden() const
{
    return !wifiDrawer || !wifiDrawer->isOpen();
}

void ZVHomeViewController::reFreshWifiView()
{
    if (!wifiStateViewHashidden())
        Clock::after(WifiRefreshDelay, {wifiDrawer, &WifiDrawer::refereStatus});
}

void ZVHomeViewController::ftWifiStatusRefresh()
{
    if (wifiDrawer)
        wifiDrawer->refereStatus();
}

void ZVHomeViewController::showStatus()
{
    topBar->netDownRateInfo();

    const bool hasJustJoined =
        shell::network().status() == NetworkState::HospitalWifi && shared<HomeWifiHint>().isDue();
    if (hasJustJoined && PublicConfig::cureentIsHomeVC() && wifiStateViewHashidden()
        && UserDefaults::flag("isFirstShowGHAndTool"))
        showWifiHint();
}

void ZVHomeViewController::showWifiHint()
{
    shared<HomeWifiHint>().shown();
    dianwoIV->show();
    hintHiding.start(HintTime, {dianwoIV, &QWidget::hide});
}

// Search and messages

void ZVHomeViewController::homeSearchBtnClick()
{
    Analytics::event("syssdj", "首页“搜索”点击量");
    const routes::HealthSearch search{.cancelBtnClick = {this, &ZVHomeViewController::cancelBtnClick}};
    searchVC = embed(routes::make(search), bounds());
    updateStatusBar();
}

void ZVHomeViewController::cancelBtnClick()
{
    if (Page* search = std::exchange(searchVC, nullptr))
        search->close();
    updateStatusBar();
}

void ZVHomeViewController::getHomeMessageCount()
{
    UQHomeRequest::getHomeMessageCountSuccess(
        {this, [](int count) { shell::tabs().setBadge(Tab::Messages, count); }}, {});
}
