#pragma once

#include "platform/controls/Label.h"

/// The small "广告" in the bottom right corner of an advertisement.
class AdIdentity : public Label {
public:
    /// Adds the badge, unless the view has one.
    static void setADBySuperView(View& view);

private:
    explicit AdIdentity(const Frame& frame);
};
