/// The page of a medication plan's taken doses, on a calendar.
#pragma once

#include "models/MedicationRecords.h"
#include "reminders/list/DosePage.h"
#include "routes/RemindersRoutes.h"

class UQPunchDatePickerView;

/// "打卡记录": a plan's doses on a calendar, and those of one day beneath it.
class UQMRSignedRecordVC : public DosePage {
public:
    explicit UQMRSignedRecordVC(const routes::PunchRecord& plan) : plan(plan) {}

protected:
    void viewDidLoad() override;
    void minuteChanged() override { tableView->reloadData(); }
    void dosePunched(qint64 doseId) override;

private:
    void layoutHeader();
    void layoutTable();
    QDate shownDay() const { return selectedDate.value_or(Clock::today()); }
    void onSelectDate();
    void loadDataWith(std::optional<QDate> month);
    void reloadData();

    const routes::PunchRecord plan;
    QDate showDate = Clock::today(); ///< picks the calendar's month
    std::optional<QDate> selectedDate;
    QMap<QDate, QList<UQMedicinalPunchModel>> dictionary;

    ListView* tableView = nullptr;
    View* header = nullptr;
    Button* pickerButton = nullptr;
    UQPunchDatePickerView* customDatePickerView = nullptr;
};
