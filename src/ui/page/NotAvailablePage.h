#pragma once

#include "ui/page/ZVSuperViewController.h"

/// Stands in for every page that no module has registered.
class NotAvailablePage : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
