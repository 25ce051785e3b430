/// One service icon of the hospital's services panel.
#pragma once

#include "models/UQServiceModel.h"
#include "platform/view/View.h"

/// One icon of the this-hospital services panel.
class UQHomeHealthItemView : public View {
public:
    UQHomeHealthItemView(const Frame& frame, const UQServiceModel& entry);

    void setPressed(bool pressed) override { setAlpha(pressed ? 0.6 : 1); }

private:
    void btnClick();

    const UQServiceModel serviceModel;
};
