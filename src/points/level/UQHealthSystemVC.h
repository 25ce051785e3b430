#pragma once

#include "ui/page/ZVSuperViewController.h"

/// What levels are and how experience raises them.
class UQHealthSystemVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
