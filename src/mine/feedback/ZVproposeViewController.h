#pragma once

#include "mine/feedback/FeedbackForm.h"

/// "建议反馈": a suggestion with a way to reach the user, and the doors to the help questions and the
/// customer-service line.
class ZVproposeViewController : public FeedbackForm {
protected:
    void viewDidLoad() override;

private:
    void layoutView();
    View* addServiceRow(qreal top, const QString& icon, const QString& title, Action action);
    void submit();
    void callHotline();

    TextField* my_TelTextfiled = nullptr;
};
