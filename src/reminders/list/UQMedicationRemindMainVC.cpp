#include "reminders/list/UQMedicationRemindMainVC.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "reminders/MedicationLook.h"
#include "reminders/list/UQMRMainCell.h"
#include "reminders/list/UQMRMainFooterView.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "reminders/notifications/UQLocalNotificationManager.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RowHeight = 49;
constexpr qreal NoDosesHeight = 100;
constexpr qreal PlanGap = 15;
constexpr qreal PlanFooterHeight = 60;

class PlanNameCell : public View {
public:
    explicit PlanNameCell(const Frame& frame)
        : View(frame),
          title(add<Label>({Screen::SideMargin, 0, frame.width() - 47, frame.height()}, QString(),
                           TextStyle{.minimumSize = 12}))
    {
        setBackgroundColor(Qt::white);
        MedicationLook::addArrow(*this);
    }

    void fill(const UQMedicinalModel& plan)
    {
        const QString daysLeft =
            plan.remainDay > 0 ? QString("（还需要用药%1天）").arg(plan.remainDay) : QString();
        title->setPieces({{plan.drugName, {.size = Theme::HeadingSize}}, {daysLeft}});
    }

private:
    Label* title;
};

struct NoDoseCell : ImageView {
    explicit NoDoseCell(const Frame& frame) : ImageView(frame, "img_no_bunch", ContentMode::Center)
    {
        setBackgroundColor(Qt::white);
    }
};

QList<UQMedicinalModel> without(QList<UQMedicinalModel> plans, int planId)
{
    plans.removeIf([planId](const UQMedicinalModel& plan) { return plan.ID == planId; });
    return plans;
}

} // namespace

UQMedicationRemindMainVC::UQMedicationRemindMainVC(const routes::MedicationReminders& route)
    : datas(route.plans)
{
}

void UQMedicationRemindMainVC::viewDidLoad()
{
    DosePage::viewDidLoad();
    analyticsName = "用药提醒列表";
    setCurrentTitle("用药提醒");
    setRightBy(Picture::glyph(0xE611, 20, Theme::Blue), "添加用药提醒",
               {this, [this] { routes::push(routes::AddMedicationReminder{}, navigationController()); }});
    Notifications::MedicationRemindChanged.observe({this, &UQMedicationRemindMainVC::loadData});

    layoutTable();
    if (datas.isEmpty())
        loadData();
    else
        reloadData();
}

void UQMedicationRemindMainVC::layoutTable()
{
    tableView = addTable();
    tableView->stickyHeaders = false;
    tableView->sectionCount = [this] { return int(datas.size()); };
    tableView->rowCount = [this](int section) {
        return 1 + std::max<int>(datas[section].punchList.size(), 1);
    };
    tableView->heightFor = [this](RowIndex index) {
        return index.row > 0 && datas[index.section].punchList.isEmpty() ? NoDosesHeight : RowHeight;
    };
    tableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    tableView->headerHeightFor = [](int) { return PlanGap; };
    tableView->footerHeightFor = [](int) { return PlanFooterHeight; };
    tableView->footerFor = [this](int section) { return footerFor(datas[section]); };
    tableView->canSelect = [](RowIndex index) { return index.row == 0; };
    tableView->onSelect = {this, [this](RowIndex index) {
                               routes::push(routes::MedicationReminderDetail{datas[index.section].ID},
                                            navigationController());
                           }};
}

View* UQMedicationRemindMainVC::rowFor(RowIndex index)
{
    const UQMedicinalModel& plan = datas[index.section];
    if (index.row == 0) {
        auto* cell = tableView->reuse<PlanNameCell>();
        cell->fill(plan);
        return cell;
    }
    if (plan.punchList.isEmpty())
        return tableView->reuse<NoDoseCell>();
    auto* cell = tableView->reuse<UQMRMainCell>(
        Theme::Text, Callback<int>(this, &UQMedicationRemindMainVC::signedFromCell));
    cell->fillCellWithValue(plan.punchList[index.row - 1], listedDay);
    return cell;
}

View* UQMedicationRemindMainVC::footerFor(const UQMedicinalModel& plan)
{
    auto* footer = tableView->reuse<UQMRMainFooterView>();
    footer->didCloseRemind = {this, [this, id = plan.ID] { confirmRemoval(id); }};
    footer->didShowTip = {this, [precautions = plan.specfication] {
                              showAlert("用药注意事项", precautions, {{"知道啦"}});
                              Analytics::event("medicationremind_medicalattention_clickrate",
                                               "用药提醒用药注意事项点击量");
                          }};
    return footer;
}

void UQMedicationRemindMainVC::loadData()
{
    const auto answered = [this, day = Clock::today()](const QList<UQMedicinalModel>& plans) {
        load.drop();
        removeLoadingView();
        datas = plans;
        listedDay = day;
        reloadData();
    };
    const auto failed = [this](const RequestError& error) {
        load.drop();
        removeLoadingView();
        showError(error.message(), this);
        reloadData();
    };
    showLoadingView();
    const QObject* request = load.renew();
    UQMedicinalRequest::getRemindListWithCompletion({request, answered}, {request, failed});
}

void UQMedicationRemindMainVC::reloadData()
{
    tableView->reloadData();
    if (datas.isEmpty())
        showNoDataPrompt(tableView, "未添加用药提醒，请点击右上角“+”添加");
    else
        removeNoDataPrompt();
}

void UQMedicationRemindMainVC::minuteChanged()
{
    tableView->reloadData();
    if (listedDay != Clock::today() && !load.isPending())
        loadData();
}

void UQMedicationRemindMainVC::dosePunched(qint64 doseId)
{
    for (UQMedicinalModel& plan : datas)
        markPunched(plan.punchList, doseId);
    tableView->reloadData();
}

void UQMedicationRemindMainVC::confirmRemoval(int planId)
{
    showAlert("提示", "是否确认删除该条用药提醒?",
              {{"确认", {this, [this, planId] { remove(planId); }}}, AlertAction::cancel()});
}

void UQMedicationRemindMainVC::remove(int planId)
{
    const Action told{this, [this, planId] { removed(planId); }};
    // The plan falls silent at once, whether or not this page is still open or the list can be fetched.
    const auto answered = [told, rest = without(datas, planId),
                           user = ZVUser_Info::getUserInfo().my_User_id] {
        if (ZVUser_Info::isMySelf(user))
            shared<UQLocalNotificationManager>().scheduleLocalNotificationForMedicationRemindWithDatas(rest);
        told();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoading("正在删除...", this);
    UQMedicinalRequest::deleteRemindPlanByRemindID(planId, {appLifetime(), answered}, {this, failed});
}

void UQMedicationRemindMainVC::removed(int planId)
{
    hideAllHuds(this);
    datas = without(datas, planId);
    reloadData();
    Notifications::MedicationRemindChanged.post();
}
