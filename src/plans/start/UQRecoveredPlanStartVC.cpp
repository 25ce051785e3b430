#include "plans/start/UQRecoveredPlanStartVC.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/RecoveryPlanCalls.h"
#include "plans/PlanNotifications.h"
#include "plans/comments/UQRPCommentCell.h"
#include "plans/detail/UQRecoveredPlanDetailVC.h"
#include "plans/start/UQRecoveredPlanStartView.h"
#include "plans/views/PlanLook.h"
#include "plans/views/UQRPSegmentView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/PickerSheet.h"
#include "services/LoginGate.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal BottomBarHeight = 60;
constexpr qreal SegmentHeight = 50;
constexpr qreal OverviewPadding = 30;
constexpr int CommentPageSize = 10;
constexpr QColor RunningColor{0xfe, 0x7e, 0x2f};

enum Tab { Overview = 0, Comments = 1 };

} // namespace

void UQRecoveredPlanStartVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "开启我的住院计划页面";
    setCurrentTitle("住院计划");
    Notifications::RecoveredPlanStatusChanged.observe({this, [this](PlanStatus status) {
                                                           if (status != PlanStatus::TaskFinished)
                                                               loadData();
                                                       }});
    Notifications::RecoveredPlanAddComment.observe({this, [this](int planId) {
                                                        if (!planModel || planId != planModel->ID)
                                                            return;
                                                        segmentView->setCommentCount(
                                                            ++planModel->commentCount);
                                                    }});
    if (opened.showOtherPlan)
        setRightBy("其他计划",
                   {this, [this] { routes::push(routes::RecoveryPlans{}, navigationController()); }});

    bottomView = add<View>({0, Screen::Height - BottomBarHeight, Screen::Width, BottomBarHeight});
    bottomView->setBackgroundColor(Qt::white);
    confirmButton = bottomView->add<Button>({10, 8, Screen::Width - 20, BottomBarHeight - 16}, "",
                                            TextStyle{.size = Theme::BodySize, .color = Qt::white});
    confirmButton->setOnTap({this, &UQRecoveredPlanStartVC::onStartPlan});
    // A running plan's title is of two sizes, which a button's title is not.
    runningTitle = confirmButton->add<Label>(
        confirmButton->bounds(), QString(),
        TextStyle{.size = Theme::BodySize, .color = Qt::white, .align = Qt::AlignCenter});
    runningTitle->setPieces({{"计划正在执行中"}, {"（点击查看）", {.size = Theme::CaptionSize}}});
    runningTitle->setInteractive(false);

    tableView = add<ListView>(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - BottomBarHeight});
    tableView->setBackgroundColor(PlanLook::PageBackground);
    tableView->separatorInset = {.left = 60};
    startView = tableView->setHeaderView(
        new UQRecoveredPlanStartView({0, 0, Screen::Width, UQRecoveredPlanStartView::Height}));
    startView->recoveredPlanStartViewWillChangeStartDate = {this, &UQRecoveredPlanStartVC::changeStartDate};
    segmentView = tableView->keep<UQRPSegmentView>({0, 0, Screen::Width, SegmentHeight});
    segmentView->segmentControlValueChanged = {this, &UQRecoveredPlanStartVC::segmentControlValueChanged};
    overview = tableView->keep<View>({0, 0, Screen::Width, OverviewPadding});
    overview->setBackgroundColor(Qt::white);
    contentLabel = overview->add<Label>(
        {10, 15, Screen::Width - 20, 0}, "",
        TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .lines = 0, .lineSpacing = 3});
    tableView->headerHeightFor = [](int) { return SegmentHeight; };
    tableView->headerFor = [this](int) { return segmentView; };
    tableView->rowCount = [this](int) {
        return segmentView->selectedIndex() == Overview ? 1 : int(comments.items().size());
    };
    tableView->heightFor = [this](RowIndex index) { return heightOf(index); };
    tableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    tableView->canSelect = [](RowIndex) { return false; };

    body = new ListBody(tableView);
    body->setParent(this);
    comments.attach(*body,
                    {.paging = {.pageSize = CommentPageSize, .end = ListEnd::ShortPage},
                     .emptyText = "暂无评论",
                     .emptyLook = NoDataPrompt::Look::Words,
                     .showsFailedView = false,
                     .refreshesOnPull = false},
                    [this](const PageLoad<UQRPCommentModel>& page) {
                        UQRecoveredPlanRequest::getPlanCommentListWithPlanID(
                            QString::number(planModel ? planModel->ID : 0), page.cursor, page.size,
                            page.success, page.failure);
                    });
    comments.setCursor([](const UQRPCommentModel& comment) { return QString::number(comment.ID); });
    comments.onLoaded = {this, [this](const PageRequest&) { commentsArrived = true; }};
    body->show(nullptr);

    reloadButtonState();
    tableView->hide();
    bottomView->hide();
    loadData();
}

void UQRecoveredPlanStartVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    reloadData();
}

void UQRecoveredPlanStartVC::loadData(bool keepsPickedDate)
{
    showLoadingGif(this);
    const std::optional<QDate> picked =
        keepsPickedDate && planModel ? std::optional(planModel->createDate) : std::nullopt;
    const QObject* request = load.renew();
    UQRecoveredPlanRequest::getPlanDetailWithPlanid(opened.planID.toInt(),
                                                    {request,
                                                     [this, picked](const UQRecoveredPlanModel& plan) {
                                                         load.drop();
                                                         hideAllHuds(this);
                                                         planModel = plan;
                                                         // A date picked before the login still holds, unless
                                                         // the plan is the running one.
                                                         if (picked && !plan.isCurPlan)
                                                             planModel->createDate = *picked;
                                                         tableView->show();
                                                         bottomView->show();
                                                         reloadData();
                                                     }},
                                                    {request, [this](const RequestError& error) {
                                                         load.drop();
                                                         hideAllHuds(this);
                                                         showError(error.message(), this);
                                                         reloadData();
                                                     }});
}

void UQRecoveredPlanStartVC::reloadData()
{
    if (!planModel)
        return;
    contentLabel->setText(planModel->planDescribe);
    contentLabel->fitHeight();
    overview->setHeight(contentLabel->frame().height() + OverviewPadding);
    startView->fillViewWithData(*planModel);
    reloadButtonState();
    segmentView->setCommentCount(planModel->commentCount);
    tableView->reloadData();
}

void UQRecoveredPlanStartVC::reloadButtonState()
{
    const bool isRunning = planModel && planModel->isCurPlan;
    confirmButton->filled(isRunning ? RunningColor : Theme::Blue, 5);
    confirmButton->setTitle(isRunning ? QString() : QString("开启我的住院计划"));
    runningTitle->setVisible(isRunning);
}

qreal UQRecoveredPlanStartVC::heightOf(RowIndex index) const
{
    if (segmentView->selectedIndex() == Overview)
        return overview->frame().height();
    return UQRPCommentCell::rowHeight(comments.items()[index.row]);
}

View* UQRecoveredPlanStartVC::rowFor(RowIndex index)
{
    if (segmentView->selectedIndex() == Overview)
        return overview;
    auto* cell = tableView->reuse<UQRPCommentCell>();
    cell->fillCellWithValue(comments.items()[index.row]);
    return cell;
}

void UQRecoveredPlanStartVC::segmentControlValueChanged()
{
    const bool showsComments = segmentView->selectedIndex() == Comments;
    body->show(showsComments ? &comments : nullptr);
    // The first visit asks for the first page; one that failed is asked again on the next visit.
    if (showsComments && !commentsArrived && !comments.isLoading())
        comments.refresh();
}

// Starting

void UQRecoveredPlanStartVC::onStartPlan()
{
    Analytics::event("zyjhqsykqwdkfjhdj", "住院计划起始页“开启我的住院计划”点击量");
    if (!ZVUser_Info::hasLogin()) {
        PublicConfig::authenticateRun({this, [this] { loadData(true); }}, {}, navigationController());
        return;
    }
    if (!planModel)
        return;
    if (planModel->isCurPlan)
        return showPlanDetail();
    // Only -1 says that no plan runs; any other id, 0 for a missing one too, is a plan to replace.
    if (planModel->uplanID == -1)
        return startPlan();
    UQAlertController::showAlert({}, "新的计划将会替换您原有的计划内容，确认要执行新的计划吗？", "我再想想",
                                 {"开启计划"}, {this, [this](int index, const QString&) {
                                                    if (index != 0)
                                                        startPlan();
                                                }});
}

void UQRecoveredPlanStartVC::startPlan()
{
    showLoadingGif(this);
    const QDate start = planModel->createDate;
    UQRecoveredPlanRequest::setStartPlanWithPlanID(
        QString::number(planModel->ID), planModel->createDateString(),
        {this,
         [this, start] {
             hideAllHuds(this);
             UQRecoveredPlanDetailVC::postNotificationWithStatus(PlanStatus::Started);
             shell::reminders().scheduleLocalNotificationForRecoveredPlanWithCreateDate(start);
             showPlanDetail();
         }},
        {this, [this](const RequestError& error) {
             hideAllHuds(this);
             toast(error.message());
         }});
}

void UQRecoveredPlanStartVC::showPlanDetail()
{
    routes::push(routes::RunningPlan{}, navigationController());
}

void UQRecoveredPlanStartVC::changeStartDate()
{
    if (!planModel)
        return;
    PickerSheet::pickDate({.date = planModel->createDate.startOfDay()},
                          {this, [this](const QDateTime& picked) {
                               planModel->createDate = picked.date();
                               startView->fillViewWithData(*planModel);
                           }});
}
