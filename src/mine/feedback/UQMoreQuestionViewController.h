#pragma once

#include "mine/feedback/FeedbackForm.h"
#include "routes/MineRoutes.h"

/// "在线客服": a report on a common problem whose answer did not help, with a contact and a mobile number.
class UQMoreQuestionViewController : public FeedbackForm {
public:
    explicit UQMoreQuestionViewController(const routes::HelpReport& route);

protected:
    void viewDidLoad() override;

private:
    void layoutView();
    void submit();

    routes::HelpReport uqquestionModel;
    TextField* my_ContactTextfiled = nullptr;
    TextField* my_TelTextfiled = nullptr;
};
