#pragma once

#include "models/PushMessage.h"
#include "platform/scroll/RowIndex.h"
#include "ui/page/ZVSuperViewController.h"

#include <memory>

class Button;
class ImageView;
class Label;
class ListView;
class ScrollView;

/// The records that the list and its detail page share and change in place.
using PushRecords = std::shared_ptr<QList<PushRecord>>;

/// "我的消息": the push messages kept for the user, as bubbles with an unread dot.
class ZVMssageViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void initMssageCount();
    void confirmDeleteAll();
    void deleteAll();
    void open(RowIndex index);

    PushRecords my_dataArray = std::make_shared<QList<PushRecord>>();
    ListView* my_tableView = nullptr;
    Label* my_mssageSumLabel = nullptr;
    Label* my_mssageNoReadLabel = nullptr;
    Button* deleteAllButton = nullptr;
};

/// One push message at a time in a large bubble, with steps to its neighbours and its deletion.
class ZVMssageExViewController : public ZVSuperViewController {
public:
    ZVMssageExViewController(PushRecords records, int index);

protected:
    void viewDidLoad() override;

private:
    void updataShowText();
    void step(int by);
    void deleteShown();

    PushRecords my_dataArray;
    int my_currDataIndex = 0;
    Button* lastButton = nullptr;
    Button* nextButton = nullptr;
    ImageView* bubble = nullptr;
    Label* my_explainLabel = nullptr;
    ScrollView* my_bgScrView = nullptr;
    bool deleting = false;
};
