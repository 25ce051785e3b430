#include "mine/center/UQMyCenterController.h"

#include "Common/session/ZVUser_Info.h"
#include "mine/center/LoginKeeper.h"
#include "mine/center/MyCenterFigures.h"
#include "mine/center/UQMyCenterCell.h"
#include "mine/center/UQMyCenterHeaderView.h"
#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PointsRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal SectionGap = 14;

template <class Route>
void openPage()
{
    routes::push(Route{});
}

template <class Route>
void openAfterGate()
{
    PublicConfig::authenticateRun({appLifetime(), openPage<Route>});
}

void showMyServices()
{
    Analytics::event("wdfwrkdj", "我的服务入口点击量");
    openPage<routes::MyServices>();
}

void showPointsMall()
{
    PublicStatistics::clickEvent(StatisticsArea::Shop, "1");
    Analytics::event("PersonalCenter_Store_click", "个人中心-积分商城");
    openPage<routes::PointsMallWeb>();
}

void showMyOrders()
{
    Analytics::event("wdddrkdj", "我的订单入口点击量");
    openAfterGate<routes::MyOrders>();
}

void showMyScore()
{
    Analytics::event("PersonalCenter_MyScores_click", "个人中心-我的积分点击");
    openPage<routes::PointsMallWeb>();
}

void showMyHealthPoint()
{
    Analytics::event("wdjkdrkdj", "我的健康点入口点击量");
    openAfterGate<routes::HealthTasks>();
}

} // namespace

void UQMyCenterController::jumpMyScore()
{
    PublicConfig::authenticateRun(
        {appLifetime(), [] { PublicConfig::jumpByClassSring(routes::MembershipCards{}); }});
}

void UQMyCenterController::jumpMyOrder()
{
    openAfterGate<routes::MembershipCards>();
}

void UQMyCenterController::scoreBtnClick()
{
    PublicConfig::authenticateRun({appLifetime(), [] { PublicConfig::jumpByClassSring(routes::Shop{}); }});
}

void UQMyCenterController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "我的";
    Analytics::event("Mine_vist", "个人中心页面访问");
    statusBarStyle = StatusBarStyle::Light;
    navgationView->hide();

    makeEntries();
    layoutList();
    layoutHeader();
    shared<LoginKeeper>().page = this;
    shared<MyCenterFigures>().refused.connect(
        {this, [this](const QString& reason) { showError(reason, this); }});
}

void UQMyCenterController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    shared<LoginKeeper>().checkLogin();
}

void UQMyCenterController::viewDidAppear()
{
    Analytics::event("个人中心_个人中心页面访问", "Mine_vist");
}

void UQMyCenterController::makeEntries()
{
    sections = {
        {{"我的收藏", "wodeshoucang_n", "收藏历史记录", {this, openPage<routes::Favourites>}},
         {"我的预约", "mySubcribe", "预约挂号记录", {this, openAfterGate<routes::MyBookings>}},
         {"我的服务", "wodefuwu", "健康档案,报告单,住院账单", {this, showMyServices}}},
        {{"积分商城", "icon_mall", "积分兑好礼", {this, showPointsMall}},
         {"积分记录", "jfjl", "我的积分记录", {this, openAfterGate<routes::PointsRecords>}},
         {"我的订单", "wodedingdan", "订单历史记录", {this, showMyOrders}}},
        {{"建议反馈", "Centerjy", "欢迎您来广提意见", {this, openPage<routes::Feedback>}}},
    };
}

void UQMyCenterController::layoutList()
{
    tableView = add<ListView>(bounds());
    tableView->setBackgroundColor(Theme::Background);
    tableView->showsSeparators = false;
    tableView->stickyHeaders = false;
    tableView->rowHeight = UQMyCenterCell::Height;
    tableView->sectionCount = [this] { return int(sections.size()); };
    tableView->rowCount = [this](int section) { return int(sections[section].size()); };
    tableView->headerHeightFor = [](int) { return SectionGap; };
    tableView->rowFor = [this](RowIndex index) -> View* {
        auto* cell = tableView->reuse<UQMyCenterCell>();
        cell->showEntry(sections[index.section][index.row]);
        cell->setLastLine(index.row == sections[index.section].size() - 1);
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) { sections[index.section][index.row].myBlock(); }};

    // The header's blue goes on upwards when the list is pulled down.
    auto* sky = tableView->addFixed<View>({0, 0, Screen::Width, 0});
    sky->setBackgroundColor(Theme::Blue);
    tableView->didScroll.connect(
        {sky, [this, sky] { sky->setHeight(std::max(0.0, std::ceil(-tableView->contentOffset().y()))); }});
}

void UQMyCenterController::layoutHeader()
{
    auto* header = tableView->setHeaderView(
        new UQMyCenterHeaderView({0, 0, Screen::Width, UQMyCenterHeaderView::Height},
                                 {.backToPreViewController = {this, &Page::goBack},
                                  .setting = {this, openPage<routes::Settings>},
                                  .showMyInfo = {this, openAfterGate<routes::MyInfo>},
                                  .showMyScore = {this, showMyScore},
                                  .showMyCards = {this, &UQMyCenterController::showMyCards},
                                  .showMyHealthPoint = {this, showMyHealthPoint}}));
    shared<MyCenterFigures>().changed.connect(
        {header, [header] { header->reFresh(shared<MyCenterFigures>()); }});
    tableView->reloadData();
}

void UQMyCenterController::showMyCards()
{
    Analytics::event("wdkqrkdj", "我的卡券入口点击量");
    // After a login the page appears as the login page leaves, without a slide of its own.
    const bool animated = ZVUser_Info::hasLogin();
    PublicConfig::authenticateRun(
        {this, [animated] { routes::push(routes::SpeedCards{}, nullptr, animated); }}, Action());
}
