/// The badge that invites the user to sign in for the day.
#pragma once

#include "platform/core/LatestRequest.h"
#include "platform/view/View.h"

class Label;

/// A badge that invites the user to sign in, and hides once that is done for today.
///
/// Its button and label start hidden; a host that wants them seen shows them.
class UQHomeSignView : public View {
public:
    explicit UQHomeSignView(const Frame& frame);

    void reFreshStatus();
    void setSign(bool signedToday);

    Label* const scoreLabel;
    View* const signBtn;

private:
    static constexpr int UsualScore = 10;

    void signBtnClick();

    int score = UsualScore;
    LatestRequest request;
};
