#pragma once

#include "platform/view/View.h"

class Label;
class Switch;

/// A row with a title and a switch; only the user's flips are reported.
class UQPushCell : public View {
public:
    static constexpr qreal Height = 44;

    explicit UQPushCell(const Frame& frame);

    void setContentTitle(const QString& title);
    /// Not reported.
    void setSwithIson(bool on, int row);

    /// The row of the last setSwithIson() and the switch, at each flip.
    Callback<int, Switch*> setSwitchOnOrClose;

private:
    void switchChange();

    Label* contentLabel;
    Switch* uiSwitch;
    int row = 0;
};
