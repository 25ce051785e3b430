#pragma once

#include "models/UQTalkingModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A topic in a list: its picture, its name between hash signs, its description and its counters.
class UQTalkingCell : public View {
public:
    static constexpr qreal Height = 99;

    explicit UQTalkingCell(const Frame& frame);

    void initCell(const UQTalkingModel& talking);

private:
    ImageView* const icon;
    Label* const nameLabel;
    Label* const contentLabel;
    Label* const infoLabel;
};
