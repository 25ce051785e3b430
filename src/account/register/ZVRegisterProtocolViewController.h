#pragma once

#include "ui/page/ZVSuperViewController.h"

/// The user agreement that ships with the application.
class ZVRegisterProtocolViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
