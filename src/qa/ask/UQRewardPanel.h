#pragma once

#include "platform/controls/Popup.h"

class Button;
class Label;

/// The rewards that a question may offer, in place of the keyboard; those above the balance are grey.
class UQRewardPanel : public Popup {
public:
    static constexpr qreal Height = 252;

    UQRewardPanel(const QList<int>& scores, int chosen, int balance);

    /// The balance has been fetched again.
    void showBalance(int balance);

    Callback<int> onChoose;

private:
    const QList<int> scores;
    QList<Button*> xsBtnArray;
    Label* scoreLabel = nullptr;
};
