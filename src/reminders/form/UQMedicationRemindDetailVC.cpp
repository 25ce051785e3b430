#include "reminders/form/UQMedicationRemindDetailVC.h"

#include "platform/clients/Analytics.h"
#include "reminders/MedicationLook.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "ui/overlays/Messages.h"

void UQMedicationRemindDetailVC::viewDidLoad()
{
    PlanFormPage::viewDidLoad();
    analyticsName = "用药提醒详情";
    loadData();
}

void UQMedicationRemindDetailVC::loadData()
{
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    const auto answered = [this](const UQMedicinalModel& plan) {
        removeLoadingView();
        medicinalModel = plan;
        medicinalModel.ID = remindID;
        setCurrentTitle(plan.drugName);
        setupDatas();
    };
    showLoadingView();
    UQMedicinalRequest::getRemindDetailByRemindID(remindID, {this, answered}, {this, failed});
}

void UQMedicationRemindDetailVC::addLeadingRows()
{
    beginSection();
    addRow("打卡记录：")
        ->leadTo({this, &UQMedicationRemindDetailVC::openPunchRecord})
        ->setPieces(
            MedicationLook::punchSummary(medicinalModel.finishedPunch, medicinalModel.notFinishedPunch));
    beginSection();
    addNameField(*addRow("药品名称："), Screen::Width - 15, Qt::AlignRight);
}

void UQMedicationRemindDetailVC::openPunchRecord()
{
    routes::push(routes::PunchRecord{remindID, medicinalModel.finishedPunch, medicinalModel.notFinishedPunch},
                 navigationController());
    Analytics::event("medicationremind_cardrecordlist_clickrate", "用药提醒打卡记录列表点击量");
}
