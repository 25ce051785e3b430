#pragma once

#include "models/UQHomeServicePlateModel.h"
#include "platform/view/View.h"

class ScrollView;
class UQHomeToolItemView;

/// A strip of tools, five in sight at most. It shows those of the last run until the server has answered.
class UQHomeToolView : public View {
public:
    explicit UQHomeToolView(const Frame& frame);

    /// Asks the server for the tools.
    void refresh();
    /// Marks the sign-in tool until the user has signed in today.
    void reFreshStatus();

    /// The tools have been laid out anew.
    Action reFreshTool;

private:
    void reloadData(const QList<UQHomeServicePlateModel>& tools);
    void markSignIn(bool due);

    ScrollView* const scrollView;
    QList<UQHomeToolItemView*> arrayView;
    bool signInIsDue = false;
};
