#pragma once

#include "models/UQHuzhuTopModel.h"
#include "platform/scroll/ListView.h"
#include "ui/page/ZVSuperViewController.h"

/// The ways to earn points: the privilege centre's tasks, and mutual help where the server offers it.
class UQMakePointsController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void userStatusChanged();
    void requestHealthHuzhuTop();
    void select(RowIndex index);

    ListView* tableView = nullptr;
    UQHuzhuTopModel uqHuzhuTopModel;
    bool asking = false;
    /// The login changed while a request was under way.
    bool askAgain = false;
};
