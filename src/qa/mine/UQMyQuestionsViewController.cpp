#include "qa/mine/UQMyQuestionsViewController.h"

#include "qa/mine/UQMyQuestionsView.h"

void UQMyQuestionsViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    myQuestionView = add<UQMyQuestionsView>(Screen::BelowNavBar);
}
