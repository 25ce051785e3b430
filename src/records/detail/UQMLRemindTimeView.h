/// The card that sets the time of a new examination reminder.
#pragma once

#include "records/RemindTimePicker.h"

/// A card with wheels for the time of a new reminder, over a dimmed page. It removes itself.
class UQMLRemindTimeView : public View {
public:
    using OnTime = Callback<const QDateTime&>;

    /// `completion` runs on "完成" only.
    UQMLRemindTimeView(const Frame& frame, OnTime completion);

    static UQMLRemindTimeView* showInView(View* view, OnTime completion);

    /// What "取消" and a tap beside the card do: it fades away and no time is taken.
    void onHidden();

private:
    void layoutCard();
    void onDone();

    const OnTime comletion;
    View* hiddenButton;
    View* contentView = nullptr;
    RemindTimePicker* datePicker = nullptr;
};
