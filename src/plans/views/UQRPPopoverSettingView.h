#pragma once

#include "platform/controls/Popup.h"

/// The settings of the running plan, in a small menu under the button that opened it: 0 switch plan,
/// 1 reset the admission date, 2 end the plan.
class UQRPPopoverSettingView : public Popup {
public:
    static constexpr QSizeF Size{128, 150};

    /// `anchor` is the point, in the window, that the menu's arrow points at.
    UQRPPopoverSettingView(QPointF anchor, Callback<int> didSelectedRowAtIndex);
};
