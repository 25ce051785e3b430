#pragma once

#include "platform/view/View.h"

/// A row of small yellow blocks that appear from the left as a pull goes on.
class ZVBlockProgressView : public View {
public:
    explicit ZVBlockProgressView(const Frame& frame);

    /// From 0 to 1.
    void updateBlockProgress(qreal progress);

protected:
    void draw(QPainter& painter) override;

private:
    qreal shown = 0;
};
