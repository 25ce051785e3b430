/// The buttons under a medication plan's doses.
#pragma once

#include "platform/view/View.h"

/// The two buttons under a plan's doses.
class UQMRMainFooterView : public View {
public:
    explicit UQMRMainFooterView(const Frame& frame);

    Action didShowTip;
    Action didCloseRemind;
};
