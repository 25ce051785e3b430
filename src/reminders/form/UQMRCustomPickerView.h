/// A short list of choices for the medication reminder form.
#pragma once

#include "platform/controls/Popup.h"

/// A short list at the bottom of the screen, with a tick on the present choice.
class UQMRCustomPickerView : public Popup {
public:
    /// `selectedRow` is -1 for no tick.
    UQMRCustomPickerView(const QStringList& titles, int selectedRow, Callback<int> didSelectedRow);
};
