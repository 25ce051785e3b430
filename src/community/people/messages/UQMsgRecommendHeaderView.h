#pragma once

#include "models/CirclePeopleRecords.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// The head of the circle messages that leads to the editors' recommendations: the latest one's picture and
/// words, with a badge of how many are new.
class UQMsgRecommendHeaderView : public View {
public:
    static constexpr qreal Height = 88;

    /// What the badge says for a count, and how wide it is; no text hides it.
    struct Badge {
        QString text;
        qreal width = 0;
    };
    static Badge badgeFor(int count);

    explicit UQMsgRecommendHeaderView(const Frame& frame);

    void show(const UQRecommendTopInfo& topInfo);

    Action didTapRecomend;

private:
    Label* const countLabel;
    ImageView* const icon;
    Label* const titleLabel;
    Label* const contentLabel;
};
