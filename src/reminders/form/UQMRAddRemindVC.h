/// The page that adds a medication reminder.
#pragma once

#include "reminders/form/PlanFormPage.h"

/// "添加用药提醒": a new plan, for a drug that is typed or scanned.
class UQMRAddRemindVC : public PlanFormPage {
protected:
    void viewDidLoad() override;
    void addLeadingRows() override;
    void didSave() override;

private:
    void onScan();
};
