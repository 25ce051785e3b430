#pragma once

#include "platform/controls/Label.h"

/// The outlined title of someone who has a role in a circle; it takes the width of its text.
class RoleBadge : public Label {
public:
    explicit RoleBadge(const Frame& frame);

    /// Role 0 hides the badge.
    void setRole(int isManager);
};
