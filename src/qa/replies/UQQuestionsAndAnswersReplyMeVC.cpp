#include "qa/replies/UQQuestionsAndAnswersReplyMeVC.h"

#include "qa/replies/UQQuestionsAndAnswersReplyMeView.h"

void UQQuestionsAndAnswersReplyMeVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("互助问答消息");
    replyMeView = add<UQQuestionsAndAnswersReplyMeView>(Screen::BelowNavBar);
    replyMeView->refreshView();
}
