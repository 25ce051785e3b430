#include "reminders/form/PlanFormPage.h"

#include "Common/Notifications.h"
#include "Common/time/DateFormat.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/controls/PickerSheet.h"
#include "platform/controls/Switch.h"
#include "platform/controls/TextField.h"
#include "reminders/MedicationLook.h"
#include "reminders/form/UQMRCustomPickerView.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr qreal SaveHeight = 50;
constexpr qreal SectionGap = 15;
} // namespace

void PlanFormPage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    const Action endEditing{this, [] { Window::current().endEditing(); }};
    tableView = add<ScrollView>(Screen::BelowNavBar.adjusted(0, 0, 0, -SaveHeight));
    tableView->setBackgroundColor(Theme::GroupedBackground);
    tableView->setOnTap(endEditing);
    tableView->willBeginDragging.connect(endEditing);

    add<Button>({0, tableView->bottom(), Screen::Width, SaveHeight}, "保存", TextStyle{.color = Qt::white})
        ->filled(Theme::Blue)
        ->setOnTap({this, &PlanFormPage::onSave});
}

void PlanFormPage::setupDatas()
{
    if (rows)
        rows->removeFromSuperview();
    rows = tableView->add<View>({0, 0, Screen::Width, 0});

    addLeadingRows();
    addTimeRows();
    addEndDateRow();
    beginSection();
    addSwitchRow("响铃", &UQMedicinalModel::hasRing);
    addSwitchRow("震动", &UQMedicinalModel::hasShake);
    tableView->setContentHeight(rows->bottom() + SectionGap);
}

void PlanFormPage::beginSection()
{
    rows->setHeight(rows->bottom() + SectionGap);
}

PlanRow* PlanFormPage::addRow(const QString& title)
{
    auto* row = rows->add<PlanRow>({0, rows->bottom(), Screen::Width, PlanRow::Height}, title);
    rows->setHeight(row->bottom());
    return row;
}

TextField* PlanFormPage::addNameField(PlanRow& row, qreal right, Qt::Alignment align)
{
    auto* field = row.add<TextField>({row.titleRight(), 7, right - row.titleRight(), 30}, QString(),
                                     TextStyle{.color = Theme::Text, .align = align});
    field->setText(medicinalModel.drugName);
    field->setAccessibleName("药品名称");
    field->onChange = {this, [this](const QString& name) { medicinalModel.drugName = name; }};
    return field;
}

void PlanFormPage::addTimeRows()
{
    const auto& frequency = medicinalModel.frequencyModel;
    beginSection();
    addRow("提醒时间：")
        ->leadTo({this, &PlanFormPage::chooseFrequency}, frequency ? frequency->typeName : "请选择用药频次");
    for (int index = 0; frequency && index < frequency->timings.size(); ++index) {
        PlanRow* row = addRow(doseTitle(frequency->timings[index], frequency->frequencyDay));
        row->setAccessibleName("开始时间");
        row->leadTo({this, [this, index] { chooseTime(index); }});
    }
}

void PlanFormPage::addEndDateRow()
{
    const QDateTime end = dateFromString(medicinalModel.endDate, MedicationDayFormat);
    beginSection();
    addRow("计划用药至：")
        ->leadTo({this, &PlanFormPage::chooseEndDate}, end.isValid() ? end.toString("yyyy/MM/dd") : "待定");
}

void PlanFormPage::addSwitchRow(const QString& title, bool UQMedicinalModel::*setting)
{
    auto* control =
        addRow(title)->add<Switch>({{Screen::Width - Screen::SideMargin - Switch::StandardSize.width(),
                                     (PlanRow::Height - Switch::StandardSize.height()) / 2},
                                    Switch::StandardSize},
                                   title, medicinalModel.*setting);
    control->setOnColor(Theme::Blue);
    control->onChange = {this, [this, setting](bool on) { medicinalModel.*setting = on; }};
}

void PlanFormPage::chooseFrequency()
{
    Window::current().endEditing();
    if (allTimes)
        return showChooseFrequency();
    const auto answered = [this](const QList<UQMRFrequencyModel>& frequencies) {
        removeLoadingView();
        allTimes = frequencies;
        showChooseFrequency();
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    showLoadingView();
    UQMedicinalRequest::getAllFrequencyWithCompletion({this, answered}, {this, failed});
}

void PlanFormPage::showChooseFrequency()
{
    QStringList titles;
    int ticked = -1;
    for (const UQMRFrequencyModel& each : *allTimes) {
        if (ticked < 0 && medicinalModel.frequencyModel && medicinalModel.frequencyModel->ID == each.ID)
            ticked = int(titles.size());
        titles << each.typeName;
    }
    const auto chosen = [this](int row) {
        chosenEntry = row;
        medicinalModel.frequencyModel = allTimes->at(row);
        setupDatas();
    };
    (new UQMRCustomPickerView(titles, ticked, {this, chosen}))->present();
}

void PlanFormPage::chooseTime(int index)
{
    const auto chosen = [this, index](const QDateTime& time) {
        medicinalModel.frequencyModel->timings[index] = time.toString(DoseTimeFormat);
        if (chosenEntry)
            (*allTimes)[*chosenEntry] = *medicinalModel.frequencyModel;
        setupDatas();
    };
    const QDateTime shown = doseMoment(Clock::today(), medicinalModel.frequencyModel->timings[index]);
    PickerSheet::pickDate({.mode = DatePicker::Mode::Time, .date = shown}, {this, chosen});
}

void PlanFormPage::chooseEndDate()
{
    const QDateTime shown = dateFromString(medicinalModel.endDate, MedicationDayFormat);
    auto* picker = PickerSheet::pickDate(
        {.date = shown, .minimum = Clock::now()},
        {this, [this](const QDateTime& day) { setEndDate(day.toString(MedicationDayFormat)); }});
    picker->replaceCancelButton("待定", {this, [this] { setEndDate({}); }}, MedicationLook::Orange);
    Analytics::event("medicationremind_actionplan_clickrate", "用药提醒计划用药至列表点击量");
}

void PlanFormPage::setEndDate(const QString& day)
{
    medicinalModel.endDate = day;
    setupDatas();
}

void PlanFormPage::onSave()
{
    Window::current().endEditing();
    if (medicinalModel.drugName.isEmpty())
        showAlert("提示", "请输入药品名称");
    else if (!medicinalModel.frequencyModel)
        showAlert("提示", "请选择用药频次");
    else
        submit();
}

void PlanFormPage::submit()
{
    const auto saved = [page = QPointer(this)] {
        const bool isOpen = page && page->parentPage();
        if (isOpen)
            hideAllHuds(page);
        Notifications::MedicationRemindChanged.post();
        // Fetching the list is what schedules the plan; with this page gone, nobody else may fetch it.
        if (isOpen)
            page->didSave();
        else
            UQMedicinalRequest::getRemindListWithCompletion({}, {});
    };
    const auto failed = [page = QPointer(this)](const RequestError& error) {
        const bool isOpen = page && page->parentPage();
        if (isOpen)
            hideAllHuds(page);
        showError(error.message(), isOpen ? page.data() : nullptr);
    };
    showLoading("正在保存...", this);
    UQMedicinalRequest::saveRemindPlanByRemindID(medicinalModel.ID, medicinalModel, {appLifetime(), saved},
                                                 {appLifetime(), failed});
}
