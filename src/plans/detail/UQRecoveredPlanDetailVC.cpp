#include "plans/detail/UQRecoveredPlanDetailVC.h"

#include "Common/Notifications.h"
#include "Common/shell/Reminders.h"
#include "Common/text/Measuring.h"
#include "Common/time/Calendar.h"
#include "api/RecoveryPlanCalls.h"
#include "plans/PlanNotifications.h"
#include "plans/views/PlanLook.h"
#include "plans/views/UQRPDetailPlanCell.h"
#include "plans/views/UQRPDetailViewFlowLayout.h"
#include "plans/views/UQRPPlanDetailHeaderCell.h"
#include "plans/views/UQRPPopoverSettingView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/PickerSheet.h"
#include "routes/PlansRoutes.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal PagerHeight = 173;
constexpr qreal CardHeight = 143;
constexpr qreal CardSideRoom = 60;
constexpr qreal BottomBarHeight = 49;
constexpr qreal HeaderHeight = 50;
constexpr qreal HistoryFooterHeight = 10;
constexpr Duration DayReplyDelay = 200ms;
constexpr int LongestPlan = 366; ///< days; a longer plan is taken to end there
const QString DayTitleFormat = "yyyy/MM/dd";
const QString PromptText =
    "特别说明：计划施行过程当中，如遇与医护人员操作流程有偏差，请以医护人员的具体安排为准。";

enum Section { History = 0, Tasks = 1 };

/// The note under the day's tasks.
class PromptFooter : public View {
public:
    explicit PromptFooter(const Frame& frame)
        : View(frame),
          label(add<Label>({10, 15, Screen::Width - 20, 0}, PromptText,
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .lines = 0}))
    {
        setBackgroundColor(Qt::white);
        label->fitHeight();
    }

    static qreal height() { return PublicConfig::getLabelHeight(PromptText, 12, Screen::Width - 20) + 30; }

private:
    Label* label;
};

class TitleHeader : public View {
public:
    explicit TitleHeader(const Frame& frame)
        : View(frame), title(add<Label>({10, 15, 200, 20}, "", TextStyle{.size = Theme::LeadSize}))
    {
        setBackgroundColor(Qt::white);
    }

    Label* const title;
};

class HistoryHeader : public TitleHeader {
public:
    explicit HistoryHeader(const Frame& frame)
        : TitleHeader(frame), arrow(add<ImageView>({Screen::Width - 30, 17.5, 15, 15}))
    {
        setAccessibleName("历史未完成");
    }

    void show(int count, bool unfolded, Action toggle)
    {
        title->setPieces({{"历史未完成 "}, {QString("（%1）").arg(count), {.color = PlanLook::Count}}});
        arrow->setPicture(unfolded ? "rp_history_fold" : "U+E621");
        setOnTap(std::move(toggle));
    }

private:
    ImageView* arrow;
};

class TasksHeader : public TitleHeader {
public:
    explicit TasksHeader(const Frame& frame) : TitleHeader(frame) { title->setText("今日计划"); }
};

} // namespace

void UQRecoveredPlanDetailVC::postNotificationWithStatus(PlanStatus status)
{
    Notifications::RecoveredPlanStatusChanged.post(status);
}

void UQRecoveredPlanDetailVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "住院计划详情";
    today = Clock::today();
    Notifications::RecoveredPlanAddComment.observe({this, [this](int planId) {
                                                        if (!todayPlanModel
                                                            || planId != todayPlanModel->planID)
                                                            return;
                                                        ++todayPlanModel->commentCount;
                                                        reloadCommentCount();
                                                    }});
    layoutViews();
    loadData();
    setupNavigationViewControllers();
    watchTheDay();
}

void UQRecoveredPlanDetailVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    setupNavigationViewControllers();
    dayMayHaveChanged();
}

void UQRecoveredPlanDetailVC::layoutViews()
{
    bottomView = add<View>({0, Screen::Height - BottomBarHeight, Screen::Width, BottomBarHeight});
    bottomView->setBackgroundColor(Qt::white);
    bottomView->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness}, PlanLook::BarLine);
    const TextStyle white{.size = Theme::LeadSize, .color = Qt::white};
    commentButton = bottomView->add<Button>({}, "评论下吧", white);
    commentButton->setBackgroundPicture("rp_comment_back");
    commentButton->setPicture("U+E62A");
    commentCount = commentButton->add<Label>({}, QString(), white);
    commentCount->setInteractive(false);
    commentButton->setOnTap({this, [this] {
                                 if (todayPlanModel)
                                     routes::push(routes::PlanComments{todayPlanModel->planID},
                                                  navigationController());
                             }});
    shareButton = bottomView->add<Button>({}, "分享给病友", white);
    shareButton->setBackgroundPicture("rp_share_back");
    shareButton->setPicture("rp_share");
    shareButton->setOnTap({this, &UQRecoveredPlanDetailVC::onShare});
    reloadCommentCount();

    tableView = add<ListView>(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - BottomBarHeight});
    tableView->setBackgroundColor(PlanLook::PageBackground);
    tableView->separatorInset = {};
    collectionView = tableView->setHeaderView(new UQRPDetailViewFlowLayout(
        {0, 0, Screen::Width, PagerHeight}, {Screen::Width - CardSideRoom, CardHeight}));
    collectionView->didScroll.connect({this, &UQRecoveredPlanDetailVC::pagerScrolled});

    tableView->sectionCount = [this] { return getDailyPlanModel() ? 2 : 0; };
    tableView->rowCount = [this](int section) -> int {
        if (section == History)
            return isShowHistory() && historyUnfold && unfinishTask ? int(unfinishTask->size()) : 0;
        return int(getDailyPlanModel()->taskItems.size());
    };
    tableView->heightFor = [this](RowIndex index) {
        const auto& tasks = index.section == History ? *unfinishTask : getDailyPlanModel()->taskItems;
        return UQRPDetailPlanCell::cellHeightWithValue(tasks[index.row]);
    };
    tableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    tableView->headerHeightFor = [this](int section) {
        return section == Tasks || isShowHistory() ? HeaderHeight : 0;
    };
    tableView->headerFor = [this](int section) { return headerFor(section); };
    tableView->footerHeightFor = [](int section) {
        return section == History ? HistoryFooterHeight : PromptFooter::height();
    };
    tableView->footerFor = [this](int section) { return footerFor(section); };
    tableView->canSelect = [this](RowIndex index) {
        const auto& tasks = index.section == History ? *unfinishTask : getDailyPlanModel()->taskItems;
        return tasks[index.row].hasArticle;
    };
    tableView->highlightColor = Theme::Disabled;
    tableView->onSelect = {this, [this](RowIndex index) {
                               const auto& tasks =
                                   index.section == History ? *unfinishTask : getDailyPlanModel()->taskItems;
                               showItemDetail(tasks[index.row]);
                           }};
}

void UQRecoveredPlanDetailVC::reloadCommentCount()
{
    constexpr qreal NarrowScreenMargin = 10;
    constexpr qreal Margin = 25;
    constexpr qreal ButtonHeight = 30;
    constexpr qreal MinimumWidth = 50;
    constexpr qreal TitlePadding = 24;
    constexpr qreal CountGap = 8; ///< between "|" and the glyph
    const qreal margin = Screen::Width <= 320 ? NarrowScreenMargin : Margin;
    // The count stands first, then the glyph and "评论下吧".
    commentCount->setText(todayPlanModel ? QString("%1  |").arg(todayPlanModel->commentCount) : QString());
    const qreal countWidth = todayPlanModel ? commentCount->sizeThatFits().width() : 0;
    commentCount->setFrame({TitlePadding / 2, 0, countWidth, ButtonHeight});
    commentButton->setInsets({todayPlanModel ? countWidth + CountGap : 0, 0, 0, 0});
    for (Button* button : {commentButton, shareButton}) {
        button->sizeToFit();
        button->setSize({std::max(MinimumWidth, button->frame().width() + TitlePadding), ButtonHeight});
        button->setTop((BottomBarHeight - ButtonHeight) / 2);
    }
    commentButton->setLeft(margin);
    shareButton->setRight(Screen::Width - margin);
}

// Loading

void UQRecoveredPlanDetailVC::loadData()
{
    showLoadingGif(this);
    const QObject* request = firstLoad.renew();
    UQRecoveredPlanRequest::getTodayTaskWithDayDiff({},
                                                    {request, [this](const Day& day) { todayArrived(day); }},
                                                    {request, [this](const RequestError& error) {
                                                         firstLoad.drop();
                                                         hideAllHuds(this);
                                                         showError(error.message(), this);
                                                     }});
}

void UQRecoveredPlanDetailVC::todayArrived(const Day& day)
{
    firstLoad.drop();
    hideAllHuds(this);
    dataSource = QList<std::optional<Day>>(std::clamp(day.totalDays, 0, LongestPlan));
    loadingSlots.clear();
    todayPlanModel = day;
    // A day that lies outside the plan fills no card: the nearest day of the plan is shown instead,
    // asked for by its own number.
    const bool isInPlan = isPlanDay(day.daydiff);
    if (isInPlan)
        dataSource[day.daydiff - 1] = day;
    currentPage = dataSource.isEmpty() ? 0 : std::clamp(day.daydiff - 1, 0, int(dataSource.size()) - 1);
    reloadPager();
    reloadData();
    reloadCommentCount();
    if (!dataSource.isEmpty())
        collectionView->centre(currentPage, false);
    if (!isInPlan && !dataSource.isEmpty())
        loadDailyTaskWithPageNumber(currentPage);
    setRightBy("设置", {this, &UQRecoveredPlanDetailVC::onSetting});
}

void UQRecoveredPlanDetailVC::reloadPager()
{
    QList<View*> views;
    cards.clear();
    for (int slot = 0; slot < dataSource.size(); ++slot) {
        auto* card = new UQRPPlanDetailHeaderCell({0, 0, collectionView->itemSize.width(), CardHeight});
        card->didBackToToday = {this, [this] {
                                    if (isPlanDay(todayNumber()))
                                        collectionView->centre(todayNumber() - 1, true);
                                }};
        cards.append(card);
        views.append(card);
    }
    collectionView->setCards(views);
    const bool planTodayIsToday = todayPlanModel && dateOfSlot(todayNumber() - 1) == today;
    for (int slot = 0; slot < cards.size(); ++slot) {
        const auto& day = dataSource[slot];
        cards[slot]->fillCellWithData(day ? &*day : nullptr, slot, todayPlanModel->planName);
        cards[slot]->setHiddenBackToday(dateOfSlot(slot) == today || !planTodayIsToday);
    }
}

void UQRecoveredPlanDetailVC::reloadData()
{
    if (!todayPlanModel) {
        setCurrentTitle({});
        tableView->reloadData();
        return;
    }
    const QDate shown = dateOfSlot(currentPage);
    setCurrentTitle(shown == today ? "今天" : shown.toString(DayTitleFormat));
    tableView->reloadData();
}

void UQRecoveredPlanDetailVC::pagerScrolled()
{
    if (dataSource.isEmpty())
        return;
    const qreal width = collectionView->itemSize.width();
    const int page = int((collectionView->contentOffset().x() + Screen::Width / 2) / width);
    if (page < 0 || page >= dataSource.size() || page == currentPage)
        return;
    currentPage = page;
    if (!dataSource[page])
        loadDailyTaskWithPageNumber(page);
    reloadData();
}

void UQRecoveredPlanDetailVC::loadDailyTaskWithPageNumber(int page)
{
    if (loadingSlots.contains(page))
        return;
    loadingSlots.insert(page);
    auto* cover = add<View>(bounds());
    showLoadingGif(cover);
    const QPointer<View> covering(cover);
    const auto finish = [this, covering, page] {
        loadingSlots.remove(page);
        if (covering)
            covering->removeFromSuperview();
    };
    const QObject* owner = firstLoad.owner() ? firstLoad.owner() : this;
    UQRecoveredPlanRequest::getTodayTaskWithDayDiff(
        page + 1,
        {owner,
         [this, finish](const Day& day) {
             Clock::after(DayReplyDelay, {this, [this, finish, day] {
                                              finish();
                                              storeDay(day);
                                          }});
         }},
        {owner, [this, finish](const RequestError& error) {
             Clock::after(DayReplyDelay, {this, [this, finish, error] {
                                              finish();
                                              showError(error.message(), this);
                                          }});
         }});
}

void UQRecoveredPlanDetailVC::storeDay(const Day& day)
{
    // The day goes to the card of its own number; one outside the plan has none.
    if (!isPlanDay(day.daydiff))
        return;
    dataSource[day.daydiff - 1] = day;
    reloadPager();
    collectionView->centre(currentPage, false);
    reloadData();
}

// The list

const UQRecoveredPlanDailyPlanModel* UQRecoveredPlanDetailVC::getDailyPlanModel() const
{
    if (currentPage < 0 || currentPage >= dataSource.size() || !dataSource[currentPage])
        return nullptr;
    return &*dataSource[currentPage];
}

QDate UQRecoveredPlanDetailVC::dateOfSlot(int slot) const
{
    if (!todayPlanModel)
        return {};
    return todayPlanModel->date.addDays(slot + 1 - todayPlanModel->daydiff);
}

bool UQRecoveredPlanDetailVC::isShowHistory() const
{
    const Day* day = getDailyPlanModel();
    return day && currentPage + 1 == todayNumber() && isEarlierThanToday(day->date);
}

View* UQRecoveredPlanDetailVC::rowFor(RowIndex index)
{
    auto* cell = tableView->reuse<UQRPDetailPlanCell>();
    const bool isHistory = index.section == History;
    const auto& tasks = isHistory ? *unfinishTask : getDailyPlanModel()->taskItems;
    const Task& task = tasks[index.row];
    const bool startsDay = isHistory && (index.row == 0 || tasks[index.row - 1].dayorder != task.dayorder);
    const Day* day = getDailyPlanModel();
    cell->fillCellWithValue(task, isHistory, startsDay, !day || isEarlierThanToday(day->date));
    cell->onComplete = {this, [this, task, isHistory] {
                            Analytics::event(isHistory ? "zyjhxqylswwcdjwcdj" : "zyjhxqyqwcdj",
                                             isHistory ? "住院计划详情页“历史未完成点击完成”点击量"
                                                       : "住院计划详情页“去完成”点击量");
                            detailPlanCellDidComplete(task, isHistory);
                        }};
    cell->onTips = {this, [this, task] {
                        Analytics::event("zyjhxqyckzysxdj", "住院计划详情页“查看注意事项”点击量");
                        showItemDetail(task);
                    }};
    return cell;
}

View* UQRecoveredPlanDetailVC::headerFor(int section)
{
    if (section == Tasks)
        return tableView->reuse<TasksHeader>();
    auto* header = tableView->reuse<HistoryHeader>();
    header->show(todayPlanModel->notFinishCount, historyUnfold,
                 {this, &UQRecoveredPlanDetailVC::onUnfoldHistory});
    return header;
}

View* UQRecoveredPlanDetailVC::footerFor(int section)
{
    if (section == History)
        return nullptr;
    return tableView->reuse<PromptFooter>();
}

void UQRecoveredPlanDetailVC::showItemDetail(const Task& task)
{
    if (task.hasArticle)
        routes::push(routes::PlanTask{QString::number(task.ID)}, navigationController());
}

// The unfinished history

void UQRecoveredPlanDetailVC::onUnfoldHistory()
{
    Analytics::event("zyjhxqylswwczkandj", "住院计划详情页“历史未完成展开按钮”点击量");
    if (todayPlanModel->notFinishCount > 0 && !unfinishTask)
        return loadUnFinishTask();
    historyUnfold = !historyUnfold;
    if (!unfinishTask)
        unfinishTask.emplace();
    tableView->reloadData();
}

void UQRecoveredPlanDetailVC::loadUnFinishTask()
{
    showLoadingGif(this);
    UQRecoveredPlanRequest::getUnFinishTaskWithUplanID(QString::number(todayPlanModel->uplanID),
                                                       {firstLoad.owner() ? firstLoad.owner() : this,
                                                        [this](const QList<Task>& tasks) {
                                                            hideAllHuds(this);
                                                            unfinishTask = tasks;
                                                            historyUnfold = true;
                                                            reloadData();
                                                        }},
                                                       {this, [this](const RequestError& error) {
                                                            hideAllHuds(this);
                                                            showError(error.message(), this);
                                                        }});
}

// Finishing a task

void UQRecoveredPlanDetailVC::detailPlanCellDidComplete(const Task& task, bool isHistory)
{
    showLoading("正在完成中...", this);
    const int uplanId = todayPlanModel->uplanID;
    UQRecoveredPlanRequest::markTaskFinishedWithUplanID(
        QString::number(uplanId), QString::number(task.ID), QString::number(task.dayorder),
        {this,
         [this, task, isHistory, uplanId] {
             hideAllHuds(this);
             postNotificationWithStatus(PlanStatus::TaskFinished);
             if (!todayPlanModel || todayPlanModel->uplanID != uplanId)
                 return;
             // The server was told of one task on one day: the same task on other days stays as it is.
             const auto isIt = [&task](const Task& other) {
                 return other.ID == task.ID && other.dayorder == task.dayorder;
             };
             for (auto& day : dataSource)
                 if (day)
                     for (Task& other : day->taskItems)
                         if (isIt(other))
                             other.isFinish = true;
             if (unfinishTask)
                 unfinishTask->removeIf(isIt);
             if (task.dayorder < todayNumber() && todayPlanModel->notFinishCount > 0)
                 --todayPlanModel->notFinishCount;
             Q_UNUSED(isHistory);
             reloadPager();
             collectionView->centre(currentPage, false);
             tableView->reloadData();
         }},
        {this, [this](const RequestError& error) {
             hideAllHuds(this);
             showError(error.message(), this);
         }});
}

// Settings

void UQRecoveredPlanDetailVC::onSetting()
{
    constexpr qreal Below = 64;
    const qreal x = Screen::Width - (rightButton->frame().width() * 0.5 + 10);
    (new UQRPPopoverSettingView({x, Below}, {this, &UQRecoveredPlanDetailVC::popoverSettingViewDidSelect}))
        ->present();
}

void UQRecoveredPlanDetailVC::popoverSettingViewDidSelect(int row)
{
    switch (row) {
    case 0:
        Analytics::event("zyjhxqyqhjhdj", "住院计划详情页“切换计划”点击量");
        routes::push(routes::RecoveryPlans{}, navigationController());
        break;
    case 1:
        Analytics::event("zyjhxqycssjdj", "住院计划详情页“重设时间”点击量");
        PickerSheet::pickDate({.title = "请设置您的入院日期"},
                              {this, [this](const QDateTime& picked) {
                                   UQAlertController::showAlert(
                                       "确定要重新设置时间吗？",
                                       "入院时间重新设置后，此前的计划完成进度将不予保留，确定要执行吗？",
                                       "我点错了", {"确定"},
                                       {this, [this, picked](int index, const QString&) {
                                            if (index == 1)
                                                resetCreateTime(picked.date());
                                        }});
                               }});
        break;
    case 2:
        Analytics::event("zyjhxqyjsjhdj", "住院计划详情页“结束计划”点击量");
        UQAlertController::showAlert(
            "确定要结束当前计划吗？",
            "结束计划后，此前已经完成的计划内容将不予保留，但您仍然可以添加新的计划进行执行。", "我点错了",
            {"结束当前计划"}, {this, [this](int index, const QString&) {
                                   if (index == 1)
                                       closeThisPlan();
                               }});
        break;
    default:
        break;
    }
}

void UQRecoveredPlanDetailVC::resetCreateTime(const QDate& day)
{
    if (!todayPlanModel)
        return;
    showLoading("重新设置时间...", this);
    UQRecoveredPlanRequest::resetPlanTimeWithUplanID(
        QString::number(todayPlanModel->uplanID), day.toString("yyyyMMdd"),
        {this,
         [this, day] {
             hideAllHuds(this);
             shell::reminders().scheduleLocalNotificationForRecoveredPlanWithCreateDate(day);
             postNotificationWithStatus(PlanStatus::StartDateReset);
             dataSource.clear();
             todayPlanModel.reset();
             unfinishTask.reset();
             historyUnfold = false;
             currentPage = 0;
             reloadPager();
             reloadData();
             loadData();
         }},
        {this, [this](const RequestError& error) {
             hideAllHuds(this);
             showError(error.message(), this);
         }});
}

void UQRecoveredPlanDetailVC::closeThisPlan()
{
    if (!todayPlanModel)
        return;
    showLoading("正在结束...", this);
    UQRecoveredPlanRequest::terminatePlanWithUplanID(
        QString::number(todayPlanModel->uplanID),
        {this,
         [this] {
             hideAllHuds(this);
             shell::reminders().cancelAllNotificationForType(ReminderType::RecoveredPlan);
             postNotificationWithStatus(PlanStatus::Ended);
             close();
         }},
        {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQRecoveredPlanDetailVC::onShare()
{
    Analytics::event("zyjhfxandj", "住院计划分享按钮点击");
    routes::push(routes::PlanShare{}, navigationController());
}

// The stack and the day

void UQRecoveredPlanDetailVC::setupNavigationViewControllers()
{
    NavigationStack* stack = navigationController();
    if (!stack)
        return;
    QList<Page*> kept;
    for (Page* page : stack->pages())
        if (page == this || !dynamic_cast<UQRecoveredPlanDetailVC*>(page))
            kept.append(page);
    if (kept.size() != stack->pages().size())
        stack->setPages(kept, false);
}

void UQRecoveredPlanDetailVC::watchTheDay()
{
    const QDateTime now = Clock::now();
    const QDateTime nextMidnight = midnightDateFromDate(dateAfterDay(now, 1));
    const auto wait = Duration(now.msecsTo(nextMidnight)) + 1s;
    midnight.start(wait, {this, [this] {
                              dayMayHaveChanged();
                              watchTheDay();
                          }});
}

void UQRecoveredPlanDetailVC::dayMayHaveChanged()
{
    if (Clock::today() == today)
        return;
    // A new day: its tasks can be finished, and the cards and the title count from it.
    today = Clock::today();
    unfinishTask.reset();
    historyUnfold = false;
    loadData();
}
