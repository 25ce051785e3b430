#pragma once

#include "ui/page/ZVSuperViewController.h"

class PageScrollView;
class UQMyAskPostsMsgView;
class UQReceivePostsMsgView;
class ZVSectionView;

/// "我的消息": the circle replies that the user received, with a dot while some are unread, and those
/// that the user wrote.
class UQMYPostsMsgVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void loadLayer();
    void actionClickSectionAt(int index);
    void requestRed();
    void showRedImv(int index);
    void hideRedImv(int index);

    ZVSectionView* section_view = nullptr;
    PageScrollView* page_view = nullptr;
    UQReceivePostsMsgView* receiveView = nullptr;
    UQMyAskPostsMsgView* askView = nullptr;
    bool loadMyReceiveView = false;
    bool loadMyAskView = false;
    int uqPostsType = 0;
};
