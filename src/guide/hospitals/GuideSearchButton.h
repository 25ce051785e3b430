#pragma once

#include "platform/controls/Button.h"

/// A button dressed as the search field for hospital guides.
class GuideSearchButton : public Button {
public:
    explicit GuideSearchButton(const Frame& frame);
};
