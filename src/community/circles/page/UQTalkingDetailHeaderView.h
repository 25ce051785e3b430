#pragma once

#include "models/UQTalkingModel.h"
#include "platform/view/View.h"
#include "ui/Theme.h"

class ImageView;
class Label;

/// The head of a topic's page: backdrop, picture, name, host, counters and description, which ends in a
/// link to the topic's own page when it has one.
class UQTalkingDetailHeaderView : public View {
public:
    /// Above the description.
    static constexpr qreal FixedHeight = 222;
    static constexpr qreal DesSize = Theme::CaptionSize;
    static constexpr auto DetailLink = "[详情]";

    /// The description adds its own height.
    static qreal heightFor(const UQTalkingModel& talking);
    /// The description as shown, with the link when there is a page to go to.
    static QString contentOf(const UQTalkingModel& talking);

    explicit UQTalkingDetailHeaderView(const Frame& frame);

    /// Set the delegate first.
    void initTalkingDetailHeaderView(const UQTalkingModel& talking);

    /// A tap on the description, whether or not the topic has a page: the owner decides.
    Callback<const UQTalkingModel&> didTapDetail;

private:
    void taoDeatil();

    ImageView* const bg;
    ImageView* const icon;
    Label* const talkingLabel;
    Label* const desLabel;
    Label* const infoLabel;
    Label* const contentLabel;
    UQTalkingModel info;
};
