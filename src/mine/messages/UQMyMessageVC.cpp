#include "mine/messages/UQMyMessageVC.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "api/MessageCentreCalls.h"
#include "mine/messages/MessageGroups.h"
#include "mine/messages/UQMyMessageCell.h"
#include "models/Records.h"
#include "platform/device/LifeCycle.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {
constexpr Duration FailedViewDelay = 100ms;
}

void UQMyMessageVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("消息");
    analyticsName = "我的消息";
    showLine();

    m_tableView = addTable(Screen::BelowNavBar.adjusted(0, 0, 0, -Screen::TabBarHeight));
    m_tableView->rowHeight = UQMyMessageCell::Height;
    m_tableView->showsSeparators = false;
    m_tableView->highlightColor = QColor(0, 0, 0, 20);
    m_tableView->bind<UQMyMessageCell>(groups, &UQMyMessageCell::setModel);
    m_tableView->onSelect = {this, &UQMyMessageVC::open};

    userId = ZVUser_Info::getUserInfo().my_User_id;
    Notifications::LoginStatusChange.observe({this, &UQMyMessageVC::loginChanged});
    Notifications::AppNetChanged.observe({this, [this](NetworkState) { loadData(); }});
    Device::EnteredForeground.observe({this, [this] { isApplicationActive = true; }});
}

void UQMyMessageVC::viewWillAppear()
{
    UQTableListSuperVC::viewWillAppear();
    m_tableView->reloadData();
    if (std::exchange(isSelectedItem, false))
        updateTabbarCount();
    else if (!std::exchange(isApplicationActive, false))
        loadData();
}

void UQMyMessageVC::loadData()
{
    request();
    Notifications::HomeMessageCount.post();
}

void UQMyMessageVC::request()
{
    const QObject* load = latestLoad.renew();
    UQHomeRequest::getMyMessageSuccess(
        {load, [this](const QList<UQMyMessageModel>& list) { showGroups(list); }},
        {load, [this](const RequestError& error) { showFailure(error); }});
}

void UQMyMessageVC::showGroups(const QList<UQMyMessageModel>& list)
{
    groups = list;
    m_tableView->reloadData();
    if (groups.isEmpty())
        showNoDataPrompt(m_tableView, "暂无我的消息记录");
    else
        removeNoDataPrompt();
    clearFilaseView();
}

void UQMyMessageVC::showFailure(const RequestError& error)
{
    if (!error.message().isEmpty())
        toast(error.message());
    Clock::after(FailedViewDelay, {latestLoad.owner(), [this, text = UQLoadFailseView::textFor(error)] {
                                       loadFilaseView(nullptr, text);
                                   }});
}

void UQMyMessageVC::loginChanged()
{
    const QString current = ZVUser_Info::getUserInfo().my_User_id;
    if (std::exchange(userId, current) == current)
        return;
    latestLoad.drop();
    groups.clear();
    m_tableView->reloadData();
    isSelectedItem = isApplicationActive = false;
    if (isShown())
        loadData();
}

void UQMyMessageVC::open(RowIndex index)
{
    isSelectedItem = true;
    groups[index.row].count = 0;
    const UQMyMessageModel group = groups[index.row];
    UQHomeRequest::delMessageRedById(group.Id, {this, [this] { m_tableView->reloadData(); }}, {});
    openMessageGroup(group);
}

void UQMyMessageVC::updateTabbarCount()
{
    qint64 unread = 0;
    for (const UQMyMessageModel& group : std::as_const(groups))
        unread += std::max(group.count, 0);
    shell::tabs().setBadge(Tab::Messages, int(std::min<qint64>(unread, std::numeric_limits<int>::max())));
}
