#pragma once

#include "ui/page/ZVSuperViewController.h"

class UQVIPViewView;

/// "我的卡券": the user's membership and speed-up card orders.
class UQVIPViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    UQVIPViewView* listView = nullptr;
};
