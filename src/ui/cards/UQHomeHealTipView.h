/// A news article's card.
#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;
struct UQHealthHomeModel;

/// The card of a news article, or of an advertisement in that style. It serves as a list's row as it is,
/// and leaves taps to its host.
class UQHomeHealTipView : public View {
public:
    static constexpr qreal Height = 88;

    /// An empty frame stands for the screen's width.
    explicit UQHomeHealTipView(const Frame& frame = {});

    /// The keyword's first occurrence in the title is coloured.
    void setData(const UQHealthHomeModel& article, const QString& key = {});
    /// After setData(): the source and the time take the place of the counts.
    void updateWithFav(const UQHealthHomeModel& article);
    /// `pictureShown` runs once the picture has arrived, and not at all when it fails.
    void setAdvertisement(const QString& title, const QString& picture, const Action& pictureShown);

private:
    void fill(const QString& title, const QString& picture, const Action& pictureShown = {});

    ImageView* imageView;
    Label* titleLabel;
    Label* visitCountLabel;
    Label* rqLabel;
    Label* sourceLabel;
};
