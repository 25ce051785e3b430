#pragma once

#include "platform/controls/Hairline.h"
#include "platform/view/View.h"

/// A section's footer in the circle pages: a grey strip that parts one block from the next, or a hairline
/// where it is a point high.
class UQHealthCircleLine : public View {
public:
    explicit UQHealthCircleLine(const Frame& frame);

protected:
    void layoutSubviews() override;

private:
    Hairline* const lineView;
};
