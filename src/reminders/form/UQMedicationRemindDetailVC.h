#pragma once

#include "reminders/form/PlanFormPage.h"
#include "routes/RemindersRoutes.h"

/// One plan, to be changed, with the way to its punch record.
class UQMedicationRemindDetailVC : public PlanFormPage {
public:
    explicit UQMedicationRemindDetailVC(const routes::MedicationReminderDetail& route)
        : remindID(route.remindID)
    {
    }

protected:
    void viewDidLoad() override;
    void addLeadingRows() override;
    void didSave() override { close(); }

private:
    void loadData();
    void openPunchRecord();

    const int remindID;
};
