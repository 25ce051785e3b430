#pragma once

#include "routes/QaRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class UQQuestionsAndAnswersReplyMeView;

/// "互助问答消息": the replies that others gave the user.
class UQQuestionsAndAnswersReplyMeVC : public ZVSuperViewController {
public:
    explicit UQQuestionsAndAnswersReplyMeVC(const routes::AnswersToMe& = {}) {}

    UQQuestionsAndAnswersReplyMeView* replyMeView = nullptr;

protected:
    void viewDidLoad() override;
};
