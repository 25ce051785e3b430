#include "mine/pushed/UQPushNewsListVC.h"

#include "api/MessageCentreCalls.h"
#include "mine/pushed/UQPushNewsListCell.h"
#include "routes/GuideRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "services/PageJumps.h"
#include "services/UQRemoteNotificationManager.h"
#include "ui/Theme.h"
#include "ui/lists/RefreshHeader.h"
#include "ui/lists/UITableViewPullLoadMore.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 10;
constexpr qreal FillerHeight = 20;

void showTab(Tab tab)
{
    UQRemoteNotificationManager::uqPopToRootViewControl(routes::mainNav());
    PublicConfig::jumpTabbaratIndex(int(tab));
}

void openNews(const UQPushNewsDetailModel& item)
{
    switch (PushedNews(item.type)) {
    case PushedNews::WebPage:
        return PublicConfig::jumpWebView(item.h5_url, item.title);
    case PushedNews::Address:
        return PublicConfig::jumpWebView(item.wap_url, item.title);
    case PushedNews::Goods:
        return routes::push(routes::Goods{.goodsId = item.good_id});
    case PushedNews::Question:
        return routes::push(routes::Question{.id = item.ask_id});
    case PushedNews::HealthServices:
        return routes::push(routes::HealthServices{});
    }
}

void openOffer(const UQPushNewsDetailModel& item)
{
    switch (PushedOffer(item.type)) {
    case PushedOffer::PointsMall:
    case PushedOffer::PointsMallPage:
        return routes::push(routes::PointsMallWeb{.duibaURL = item.wap_url});
    case PushedOffer::Wallet:
        return routes::push(routes::Wallet{});
    case PushedOffer::WelfareTab:
        return showTab(Tab::Welfare);
    case PushedOffer::EarlyBird:
        return routes::push(routes::EarlyBird{});
    case PushedOffer::Pedometer:
        return routes::push(routes::Pedometer{});
    case PushedOffer::CirclesTab:
        return showTab(Tab::Circles);
    case PushedOffer::Questions:
        return routes::push(routes::Questions{});
    case PushedOffer::HealthTasks:
        return routes::push(routes::HealthTasks{});
    }
}

} // namespace

UQPushNewsListVC::UQPushNewsListVC(Kind kind) : kind(kind)
{
    tableBackColor = Theme::GroupedBackground;
}

void UQPushNewsListVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    if (kind == Kind::News) {
        setCurrentTitle("健康资讯");
        analyticsName = "推送健康资讯";
    } else {
        setCurrentTitle("积分商城");
        setBackgroundColor(Theme::GroupedBackground);
    }
    layoutTableView();
    refreshView();
}

void UQPushNewsListVC::layoutTableView()
{
    m_tableView = add<UITableViewPullLoadMore>(Screen::BelowNavBar);
    m_tableView->setBackgroundColor(tableBackColor);
    m_tableView->showsSeparators = false;
    m_tableView->rowCount = [this](int) { return int(uqDataSource.size()) + 1; };
    m_tableView->heightFor = [this](RowIndex index) {
        return index.row < uqDataSource.size() ? UQPushNewsListCell::getCellHeight(uqDataSource[index.row])
                                               : FillerHeight;
    };
    m_tableView->rowFor = [this](RowIndex index) { return rowAt(index); };
    m_tableView->canSelect = [](RowIndex) { return false; };
    // Pulling down at the top brings the page before.
    header = addRefreshHeader(m_tableView, {this, &UQPushNewsListVC::requestMore});
}

View* UQPushNewsListVC::rowAt(RowIndex index)
{
    if (index.row >= uqDataSource.size()) {
        auto* filler = m_tableView->reuse<View>();
        filler->setBackgroundColor(tableBackColor);
        return filler;
    }
    UQPushNewsListCell* cell =
        kind == Kind::News ? m_tableView->reuse<UQPushNewsListCell>() : m_tableView->reuse<UQPushGoodsCell>();
    cell->onSelect = {this, &UQPushNewsListVC::open};
    cell->setModel(uqDataSource[index.row]);
    return cell;
}

void UQPushNewsListVC::refreshView()
{
    showLoadingGif(this);
    m_tableView->scrollToTop(false);
    request(1);
}

void UQPushNewsListVC::requestMore()
{
    request(pageIndex + 1);
}

void UQPushNewsListVC::request(int page)
{
    const QObject* load = latest.renew();
    const Callback<const QList<UQPushNewsListModel>&> success{
        load, [this, page](const QList<UQPushNewsListModel>& cards) { arrived(page, cards); }};
    const OnError failure{load, [this](const RequestError&) { failed(); }};
    if (kind == Kind::News)
        UQHomeRequest::gethealthZixunPageSize(PageSize, page, success, failure);
    else
        UQHomeRequest::getPushGoodsPageSize(PageSize, page, success, failure);
}

void UQPushNewsListVC::arrived(int page, const QList<UQPushNewsListModel>& cards)
{
    latest.drop();
    header->stopPullToRefreshAnimation();
    hideAllHuds(this);
    pageIndex = page;
    if (page == 1)
        uqDataSource.clear();
    uqDataSource = cards + uqDataSource;
    m_tableView->reloadData();
    if (kind == Kind::News && uqDataSource.isEmpty())
        showNoDataPrompt(m_tableView, "没有资讯信息");
    else
        removeNoDataPrompt();
    if (page == 1 && !uqDataSource.isEmpty())
        m_tableView->scrollToBottom(false);
}

void UQPushNewsListVC::failed()
{
    latest.drop();
    hideAllHuds(this);
    header->stopPullToRefreshAnimation();
}

void UQPushNewsListVC::open(const UQPushNewsDetailModel& item)
{
    if (kind == Kind::News)
        openNews(item);
    else
        openOffer(item);
}
