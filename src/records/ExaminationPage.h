#pragma once

#include "ui/page/ZVSuperViewController.h"

/// An examination page whose bar leads to the user's reminders.
class ExaminationPage : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void onShowRemind();
};
