#pragma once

#include "platform/view/View.h"

/// The turning wheel of spokes that says "busy". It turns for as long as it is visible.
class Spinner : public View {
public:
    explicit Spinner(const Frame& frame = {0, 0, 20, 20}, const QColor& color = QColor(0x888888));

protected:
    void draw(QPainter& painter) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QColor spokeColor;
    int leadingSpoke = 0;
    Timer beat;
};
