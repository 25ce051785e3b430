#pragma once

#include "reminders/list/DosePage.h"
#include "reminders/medication/MedicationRecords.h"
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
    void removalAnswered(int planId, const std::optional<RequestError>& error);

    QList<UQMedicinalModel> datas;
    QDate listedDay = Clock::today(); ///< the day whose doses `datas` holds
    ListView* tableView = nullptr;
    std::unique_ptr<QObject> load; ///< owns the callback of the one list request that counts
};
