#pragma once

#include "platform/view/View.h"

class Button;
class Hairline;
class Label;

/// The bar over a topic's page: clear over the backdrop, white once the page has scrolled past it.
class TopicTopBar : public View {
public:
    /// The offset from which the bar is opaque.
    static constexpr qreal OpaqueOffset = 64;

    TopicTopBar(const Frame& frame, Action back, Action share);

    void setTitle(const QString& title);
    void showTopView();
    void hiddenTopView();
    bool isOpaque() const { return opaque; }

private:
    Button* const backButton;
    Label* const titleLabel;
    Hairline* const line;
    Button* const shareButton;
    bool opaque = false;
};
