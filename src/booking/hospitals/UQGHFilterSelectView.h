/// The sheet that filters the booking hospitals by level.
#pragma once

#include "platform/controls/Popup.h"

/// The sheet that narrows the hospitals to one level. Option 0 is every level.
class UQGHFilterSelectView : public Popup {
public:
    UQGHFilterSelectView(int chosenOption, Callback<int> filterDidSelected);

    /// What the list request sends for an option.
    static QString levelCode(int option);
};
