/// The sheet that sorts the booking hospitals.
#pragma once

#include "platform/controls/Popup.h"

/// The sheet that shows how the hospitals are sorted. The server knows one order, so any tap only closes it.
class UQGHOrderSelectView : public Popup {
public:
    static constexpr auto OrderTitle = "综合排序";
    static constexpr auto OrderCode = "1";

    UQGHOrderSelectView();
};
