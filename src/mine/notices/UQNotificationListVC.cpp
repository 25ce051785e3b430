#include "mine/notices/UQNotificationListVC.h"

#include "api/MessageCentreCalls.h"
#include "mine/notices/UQNotificationCell.h"
#include "models/Records.h"
#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "routes/PointsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/UQRemoteNotificationManager.h"
#include "ui/Theme.h"

#include <QUrl>

namespace {

constexpr int PageSize = 10;
constexpr auto AppName = "Quorin健康";

template <class Route>
void pushIfLoggedIn(const Route& route)
{
    PublicConfig::authenticateRun({appLifetime(), [route] { routes::push(route); }});
}

void showTab(Tab tab)
{
    UQRemoteNotificationManager::uqPopToRootViewControl(routes::mainNav());
    PublicConfig::jumpTabbaratIndex(int(tab));
}

} // namespace

UQNotificationListVC::UQNotificationListVC(const routes::Notices& route) : type(route.kind)
{
    tableBackColor = Theme::GroupedBackground;
}

void UQNotificationListVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle(type == routes::Notices::Kind::Welfare ? "福利社" : "通知");
    Analytics::event("News_NoticeList_click", "通知列表点击");

    m_tableView = addTable();
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQNotificationCell::contentHeight(notices.items()[index.row])
               + UQNotificationCell::ChromeHeight;
    };
    m_tableView->bind<UQNotificationCell>(notices.items(), &UQNotificationCell::updateByModel,
                                          {this, &UQNotificationListVC::open});
    // A failure keeps the rows without a word.
    notices.attach(m_tableView,
                   {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                    .emptyText = "暂时没有推送消息",
                    .showsFailedView = false,
                    .toast = FailureToast::Never},
                   [this](const PageLoad<UQNotificationListModel>& page) { request(page); });
    notices.refresh();
}

void UQNotificationListVC::request(const PageLoad<UQNotificationListModel>& page)
{
    UQHomeRequest::getNoticeListPageSize(page.size, int(type), page.number, page.success, page.failure);
}

void UQNotificationListVC::open(const UQNotificationListModel& notice)
{
    using Target = UQNotificationListModel::Target;
    switch (Target(notice.type)) {
    case Target::HealthTasks:
        return pushIfLoggedIn(routes::HealthTasks{});
    case Target::Medal:
        return pushIfLoggedIn(routes::Medal{.medalId = notice.honorId});
    case Target::LevelRights:
        return pushIfLoggedIn(routes::LevelRights{});
    case Target::Wallet:
        return pushIfLoggedIn(routes::Wallet{});
    case Target::WebPage:
        return routes::push(routes::Web{.url = QUrl::fromPercentEncoding(notice.h5Url.toUtf8()),
                                        .title = AppName,
                                        .needHideShare = true,
                                        .cat_title = AppName});
    case Target::PointsMall:
        return routes::push(routes::PointsMallWeb{.duibaURL = notice.h5Url});
    case Target::WelfareTab:
        return showTab(Tab::Welfare);
    case Target::EarlyBird:
        return routes::push(routes::EarlyBird{});
    case Target::Pedometer:
        return routes::push(routes::Pedometer{});
    case Target::CirclesTab:
        return showTab(Tab::Circles);
    case Target::Questions:
        return routes::push(routes::Questions{});
    }
}
