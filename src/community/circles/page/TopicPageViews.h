#pragma once

#include "models/UQTalkingModel.h"
#include "platform/view/View.h"

class Button;
class Hairline;
class ImageView;
class Label;

/// The head of a topic's page: backdrop, picture, name, host, counters and description.
class TopicPageHeader : public View {
public:
    /// The description adds its own height.
    static qreal heightFor(const UQTalkingModel& talking);

    explicit TopicPageHeader(const Frame& frame);

    void initTalkingDetailHeaderView(const UQTalkingModel& talking);

    /// The detail link, shown when the topic has a page of its own.
    Callback<const UQTalkingModel&> didTapDetail;

private:
    ImageView* const backdrop;
    ImageView* const picture;
    Label* const nameLabel;
    Label* const hostLabel;
    Label* const countLabel;
    Label* const desLabel;
    Button* const detailButton;
    UQTalkingModel record;
};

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
