#pragma once

#include "platform/controls/Popup.h"

class DatePicker;
class Switch;

/// Asks for a reminder's time of day, and whether it is to be announced.
class UQHomeSetTimeAlertView : public Popup {
public:
    UQHomeSetTimeAlertView(int hours, int minute, bool onReceiveMsg);

    /// Swings the card in over the window.
    void show();
    /// Swings it out without saving.
    void dismissAlert();

    /// The hour, the minute and the switch, once they are saved.
    Callback<int, int, bool> complateBlock;

protected:
    void cancel() override { dismissAlert(); }

private:
    struct Pose {
        qreal top;
        qreal degrees;
    };

    void swing(Pose from, Pose to, QEasingCurve curve, Action done);
    void saveBtnClick();

    DatePicker* pickView = nullptr;
    Switch* uiSwitch = nullptr;
};
