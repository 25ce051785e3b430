#include "points/welfare/AwardViewController.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Services.h"
#include "ads/AdEntry.h"
#include "api/HealthCentreCalls.h"
#include "api/LevelCalls.h"
#include "models/UQServiceModel.h"
#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "points/welfare/AwardLayoutComponent.h"
#include "points/welfare/AwardRequest.h"
#include "points/welfare/AwardScoreAndWalletView.h"
#include "points/welfare/AwardTaskCell.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "services/HealthTasks.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "share/UQShareView.h"
#include "ui/bars/FqaTopView.h"
#include "ui/carousels/MCScrollView.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {

enum Section { Summary, Tasks, SectionCount };
enum SummaryRow { Figures, Grid };
enum TaskTab { NewUserTasks, DailyTasks, TimedTasks };

constexpr qreal BannerHeight = Screen::Width * 350 / 750;
constexpr qreal TaskBarHeight = 45;
constexpr qreal GapAboveTasks = 7;
constexpr qreal FailedTasksHeight = 260;
constexpr int NewUserGroup = 1;
constexpr auto FromWelfareTab = "2";

void countTaskTap()
{
    Analytics::event("Welfare_TaskTab_click", "福利社_任务tab");
}

template <class Route>
Action openingForUser(const QString& event, const QString& label)
{
    const auto open = [event, label] {
        Analytics::event(event, label);
        routes::push(Route{});
    };
    return {appLifetime(), [open] { PublicConfig::authenticateRun({appLifetime(), open}); }};
}

void openEntry(const AwardEntry& entry)
{
    AdEntry({.type = entry.type, .url = entry.h5_url}).jumpVC();
}

void openService(const QString& nativeId)
{
    countTaskTap();
    UQServiceModel service;
    service.NativeId = nativeId;
    shell::services().btnClick(service);
}

void invite(const QString& address)
{
    Analytics::event("Welfare_Task_Invite_click", "福利社_任务_邀请点击");
    UQShareView::showInView(
        Window::current().overlays(), address + Address::encode(ZVUser_Info::getUserInfo().my_User_id),
        "Quorin百万健康金，限时红包快来领！", "Quorin健康送我5个红包，我只告诉你，快来抢吧。");
}

} // namespace

void AwardViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    userRequests.renew();
    setCurrentTitle("福利社");
    setupUI();
    describeRows();
    getBannerData();
    getScoreLayoutData();
    Notifications::LoginStatusChange.observe({this, [this] {
                                                  if (forgetFormerUser() && isShown())
                                                      getUserData();
                                              }});
}

void AwardViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    // The banners turn only while the tab is shown.
    myBannerScrollView->addTimer();
    forgetFormerUser();
    getUserData();
    Analytics::event("Welfare_vist", "福利社_页面访问");
}

void AwardViewController::viewDidDisappear()
{
    ZVSuperViewController::viewDidDisappear();
    myBannerScrollView->removeTimer();
}

void AwardViewController::setupUI()
{
    myTableView = add<ListView>(Screen::BelowNavBar.adjusted(0, 0, 0, -Screen::TabBarHeight));
    myTableView->setBackgroundColor(Theme::Background);
    myTableView->showsSeparators = false;
    myTableView->showsScrollIndicator = false;

    myBannerScrollView = myTableView->setHeaderView(new MCScrollView({0, 0, Screen::Width, BannerHeight}));
    myBannerScrollView->setImagesArray({QString()}); // The placeholder, until there are banners.
    myBannerScrollView->onSelect = {this, &AwardViewController::openBanner};
    myBannerScrollView->addTimer();

    myScoreWalletView =
        myTableView->keep<AwardScoreAndWalletView>({0, 0, Screen::Width, AwardScoreAndWalletView::Height});
    myScoreWalletView->onPoints =
        openingForUser<routes::PointsRecords>("Welfare_Myscore_click", "福利社_我的积分点击");
    myScoreWalletView->onWallet =
        openingForUser<routes::Wallet>("Welfare_Wallet_click", "福利社_我的钱包点击");

    myLayoutView =
        myTableView->keep<AwardLayoutComponent>({0, 0, Screen::Width, AwardLayoutComponent::Height});
    myLayoutView->onSelect = {this, [](const AwardEntry& entry) { openEntry(entry); }};

    myFqaView = myTableView->keep<FqaTopView>({0, 0, Screen::Width, TaskBarHeight},
                                              QStringList{"新手任务", "每日任务", "限时任务"});
    myFqaView->setBackgroundColor(Qt::white);
    myFqaView->select(TimedTasks);
    myFqaView->onSelect = {this, [this](int) { myTableView->reloadData(); }};

    myTasksFailedView =
        myTableView->keep<UQLoadFailseView>({0, 0, Screen::Width, FailedTasksHeight}, Action(this, [this] {
                                                timedTasksFailed = otherTasksFailed = false;
                                                myTableView->reloadData();
                                                getTimeTaskData();
                                                getOtherData();
                                            }));
}

void AwardViewController::describeRows()
{
    const auto summaryRow = [this](int row) -> View* {
        if (row == Figures)
            return myScoreWalletView;
        return myLayoutView;
    };
    myTableView->sectionCount = [] { return SectionCount; };
    myTableView->rowCount = [this](int section) {
        return section == Tasks ? taskCount() : myLayoutView->hasEntries() ? 2 : 1;
    };
    myTableView->rowFor = [this, summaryRow](RowIndex index) {
        return index.section == Tasks ? taskRow(index.row) : summaryRow(index.row);
    };
    myTableView->heightFor = [this, summaryRow](RowIndex index) {
        if (index.section == Tasks)
            return showsFailedTasks() ? FailedTasksHeight : AwardTaskCell::Height;
        return summaryRow(index.row)->frame().height();
    };
    myTableView->headerHeightFor = [](int section) { return section == Tasks ? TaskBarHeight : 0; };
    myTableView->headerFor = [this](int) { return myFqaView; };
    myTableView->footerHeightFor = [](int section) { return section == Summary ? GapAboveTasks : 0; };
    myTableView->canSelect = [this](RowIndex index) { return index.section == Tasks && !showsFailedTasks(); };
    myTableView->onSelect = {this, &AwardViewController::openTask};
    myTableView->reloadData();
}

bool AwardViewController::showsTimedTasks() const
{
    return myFqaView->getCurrentTag() == TimedTasks;
}

const QList<UQHealthTaskModel>& AwardViewController::otherTasks() const
{
    return myFqaView->getCurrentTag() == NewUserTasks ? myFreshTaskArr : myEveryTaskArr;
}

int AwardViewController::taskCount() const
{
    if (showsFailedTasks())
        return 1;
    return int(showsTimedTasks() ? myTimeTaskArr.size() : otherTasks().size());
}

bool AwardViewController::showsFailedTasks() const
{
    return showsTimedTasks() ? timedTasksFailed && myTimeTaskArr.isEmpty()
                             : otherTasksFailed && otherTasks().isEmpty();
}

void AwardViewController::tasksFailed(bool& failed, const RequestError& error)
{
    failed = true;
    myTasksFailedView->setText(UQLoadFailseView::textFor(error));
    myTableView->reloadData();
}

View* AwardViewController::taskRow(int row)
{
    if (showsFailedTasks())
        return myTasksFailedView;
    auto* cell = myTableView->reuse<AwardTaskCell>();
    cell->setLineHidden(row == 0);
    if (showsTimedTasks())
        cell->setTimeTaskData(myTimeTaskArr[row]);
    else
        cell->setOtherData(otherTasks()[row]);
    return cell;
}

void AwardViewController::getBannerData()
{
    const auto answered = [this](const QList<AwardBannerModel>& banners) {
        hideAllHuds(this);
        myBannerArr = banners;
        QStringList pictures;
        for (const AwardBannerModel& banner : std::as_const(myBannerArr))
            pictures << banner.img_url;
        if (!pictures.isEmpty())
            myBannerScrollView->setImagesArray(pictures);
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoading({}, this);
    AwardRequest::getBannerWelfateRequestsuccess({this, answered}, {this, failed});
}

void AwardViewController::getScoreLayoutData()
{
    const auto arrived = [this](const QList<AwardEntry>& entries) {
        myLayoutView->setupUI(entries);
        myTableView->reloadData();
    };
    UQHealthRequest::getScoreBannerWithCompletion({this, arrived}, {});
}

void AwardViewController::getUserData()
{
    getTimeTaskData();
    getWallerMoneyData();
    getOtherData();
}

void AwardViewController::getTimeTaskData()
{
    const auto answered = [this](const QList<AwardTimeTaskModel>& tasks) {
        myTimeTaskArr = tasks;
        timedTasksFailed = false;
        myTableView->reloadData();
    };
    const auto failed = [this](const RequestError& error) { tasksFailed(timedTasksFailed, error); };
    AwardRequest::getTimedtasklistRequestsuccess({userRequests.owner(), answered},
                                                 {userRequests.owner(), failed});
}

void AwardViewController::getWallerMoneyData()
{
    const auto answered = [this](const WelfareWallet& wallet) {
        myScoreWalletView->setFigures(wallet.score, wallet.balanceCents);
    };
    const auto failed = [told = tellingFailure()](const RequestError& error) {
        // A refused wallet leaves the figures as they are, without a word.
        if (!error.isRefusal())
            told(error);
    };
    AwardRequest::getWelfareWalletRequestsuccess({userRequests.owner(), answered},
                                                 {userRequests.owner(), failed});
}

void AwardViewController::getOtherData()
{
    const auto answered = [this](const QList<UQHealthTaskModelParent>& groups) {
        for (const auto& group : groups)
            (intOf(group.nameId) == NewUserGroup ? myFreshTaskArr : myEveryTaskArr) = group.taskArray;
        otherTasksFailed = false;
        myTableView->reloadData();
    };
    const auto failed = [this, told = tellingFailure()](const RequestError& error) {
        tasksFailed(otherTasksFailed, error);
        told(error);
    };
    UQHTTPRequest::gethealth_taskList({}, {userRequests.owner(), answered}, {userRequests.owner(), failed});
}

OnError AwardViewController::tellingFailure()
{
    return {userRequests.owner(), [this](const RequestError& error) { showError(error.message(), this); }};
}

bool AwardViewController::forgetFormerUser()
{
    const QString current = ZVUser_Info::getUserInfo().my_User_id;
    if (std::exchange(userId, current) == current)
        return false;
    userRequests.renew();
    myScoreWalletView->clearFigures();
    myTimeTaskArr.clear();
    timedTasksFailed = otherTasksFailed = false;
    myFreshTaskArr.clear();
    myEveryTaskArr.clear();
    myTableView->reloadData();
    return true;
}

void AwardViewController::openBanner(int index)
{
    if (index >= myBannerArr.size())
        return;
    Analytics::event("sybanner", "福利社“banner”点击量");
    PublicConfig::jumpWebView(myBannerArr[index].wap_url, myBannerArr[index].cat_title);
}

void AwardViewController::openTask(RowIndex index)
{
    if (showsTimedTasks())
        return openTimedTask(myTimeTaskArr[index.row]);

    const UQHealthTaskModel& task = otherTasks()[index.row];
    if (task.finish)
        return;
    PublicConfig::authenticateRun({this, [id = intOf(task.Id)] {
                                       countTaskTap();
                                       PublicConfig::jumpTaskById(id, FromWelfareTab);
                                   }});
}

void AwardViewController::openTimedTask(AwardTimeTaskModel task)
{
    using enum AwardTimeTaskModel::ActionType;
    switch (task.action_type) {
    case OpenService:
        return openService(task.native_id);
    case Invite:
        return invite(task.web_url);
    case Claim:
        if (!task.isDone())
            getSubmitTaskActionDataTaskId(task.task_id, task.task_type);
        return;
    case OpenWebPage:
        return PublicConfig::jumpWebView(task.web_url, task.task_title);
    case None:
        return;
    }
}

void AwardViewController::getSubmitTaskActionDataTaskId(const QString& taskId, const QString& taskType)
{
    const auto claimed = [this] {
        showSuccess("领取成功");
        getTimeTaskData();
    };
    AwardRequest::getSubmitTaskActionRequestTasktype(taskType, taskId, {userRequests.owner(), claimed}, {});
}
