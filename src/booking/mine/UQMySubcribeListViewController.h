#pragma once

#include "ui/page/ZVSuperViewController.h"

/// The page of the user's bookings.
class UQMySubcribeListViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
