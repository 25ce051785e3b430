#pragma once

#include "booking/extras/UQAccompanyModel.h"
#include "platform/controls/Label.h"

/// One accompany booking.
class AccompanyCell : public View {
public:
    static constexpr qreal Height = 112;

    explicit AccompanyCell(const Frame& frame);

    void updateByData(const UQAccompanyModel& booking);

private:
    Label* hospitalLabel;
    Label* typeLabel;
    Label* timeLabel;
    Label* nameLabel;
    Label* moneyLabel;
    Label* statusLabel;
    Label* conmentLabel;
};
