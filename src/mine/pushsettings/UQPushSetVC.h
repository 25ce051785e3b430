#pragma once

#include "models/PushMessage.h"
#include "platform/scroll/RowIndex.h"
#include "ui/page/ZVSuperViewController.h"

class ImageView;
class ListView;
class ScrollView;
class Switch;

/// "推送设置": the push categories of this install, switched on the server; or, while the system does not
/// let the application notify, how to allow it.
class UQPushSetVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    /// The switches, or the guide.
    void layoutTable();
    void layoutNoData();
    void showState(const PushState& state);
    void setSwitchOnOrClose(int row, Switch* uiSwitch);
    View* rowAt(RowIndex index);

    bool jpush_recommend = false;
    bool jpush_all = false;
    ListView* m_tableView = nullptr;
    ScrollView* scrollView = nullptr;
};
