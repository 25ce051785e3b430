#pragma once

#include "platform/controls/Button.h"

/// The chosen city at the right of a top bar; a tap is the wish for another.
class HospitalListAddressView : public Button {
public:
    explicit HospitalListAddressView(const Frame& frame);
};
