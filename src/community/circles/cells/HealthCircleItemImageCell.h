#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;

/// A person as a round picture, a name below it and a small rank badge. Its owner fills the parts.
class HealthCircleItemImageCell : public View {
public:
    static constexpr QSizeF Size{70, 80};

    explicit HealthCircleItemImageCell(const Frame& frame);

    ImageView* const icon;
    Label* const name;
    Label* const rangeIcon;
};
