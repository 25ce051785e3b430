#pragma once

#include "ui/page/ZVSuperViewController.h"

class UQMyQuestionsView;

/// The user's questions on a page of their own.
class UQMyQuestionsViewController : public ZVSuperViewController {
public:
    UQMyQuestionsViewController() { analyticsName = "我的互助 我的提问"; }

    UQMyQuestionsView* myQuestionView = nullptr;

protected:
    void viewDidLoad() override;
};
