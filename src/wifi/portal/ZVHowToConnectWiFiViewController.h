#pragma once

#include "ui/page/ZVSuperViewController.h"

/// The steps to connect to the hospital's Wi-Fi.
class ZVHowToConnectWiFiViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
