#pragma once

#include "platform/controls/Popup.h"

/// A title, a note and one button; present() shows it. It stays after a tap: the callback calls dismiss().
class UQSingleAlertView : public Popup {
public:
    UQSingleAlertView(const QString& title, const QString& content, const QString& btnTitle);

    /// Makes a view spring up from a tenth of its size, overshoot and settle.
    static void shakeToShow(View* view);

    Action alertBtnClick;

protected:
    void cancel() override { alertBtnClick(); }
};
