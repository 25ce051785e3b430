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

private:
    void layoutCard();
    void onHidden();
    void onDone();

    const OnTime comletion;
    View* hiddenButton;
    View* contentView = nullptr;
    RemindTimePicker* datePicker = nullptr;
};
