#pragma once

#include "models/MedicationRecords.h"
#include "platform/core/LatestRequest.h"
#include "reminders/list/DosePage.h"
#include "routes/RemindersRoutes.h"

/// "用药提醒": the user's medication plans, each with today's doses.
class UQMedicationRemindMainVC : public DosePage {
public:
    explicit UQMedicationRemindMainVC(const routes::MedicationReminders& route);

protected:
    void viewDidLoad() override;
    void minuteChanged() override;
    void dosePunched(qint64 doseId) override;

private:
    void layoutTable();
    View* rowFor(RowIndex index);
    View* footerFor(const UQMedicinalModel& plan);
    void loadData();
    void reloadData();

    void confirmRemoval(int planId);
    void remove(int planId);
    void removed(int planId);

    QList<UQMedicinalModel> datas;
    QDate listedDay = Clock::today(); ///< the day whose doses `datas` holds
    ListView* tableView = nullptr;
    LatestRequest load; ///< the one list request that counts
};
