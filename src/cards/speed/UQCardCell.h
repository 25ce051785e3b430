#pragma once

#include "models/MallRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A bought card: its picture, name, duration and when it was bought, with the button that uses it.
class UQCardCell : public View {
public:
    static constexpr qreal Height = 96;

    explicit UQCardCell(const Frame& frame);

    void setCard(const ZVOrderInfo& card);

    Action onUse;

private:
    ImageView* picture;
    Label* nameLabel;
    Label* timeLabel;
    Label* dateLabel;
    Button* useButton;
};
