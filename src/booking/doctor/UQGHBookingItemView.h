/// One booking slot of a doctor's day.
#pragma once

#include "models/UQGHBookingModel.h"
#include "platform/controls/Label.h"

/// One slot of a day's grid: its number over its time.
class UQGHBookingItemView : public View {
public:
    explicit UQGHBookingItemView(const Frame& frame);

    void updateBy(const UQGHBookingModelItem& slot);
    void setPressed(bool pressed) override;

private:
    Label* titleLabel;
    Label* timeLabel;
};
