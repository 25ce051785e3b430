#pragma once

#include "ui/page/ZVSuperViewController.h"

class UQHealthCircleMessageVC;
class FqaTopView;

/// Both lists of circle messages under two tabs: the replies received, and those the user has written.
class UQMessageGroupVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void switchView(int index);
    UQHealthCircleMessageVC* displayContentController(UQHealthCircleMessageVC* list);

    FqaTopView* tabs = nullptr;
    View* contentView = nullptr;
    UQHealthCircleMessageVC* receiveVC = nullptr;
    /// Made when its tab is first chosen.
    UQHealthCircleMessageVC* sendVC = nullptr;
};
