#pragma once

#include "platform/core/Callback.h"
#include "platform/view/View.h"

#include <QJsonObject>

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

    /// The top record: `num`, `img_url` and `content`.
    void show(const QJsonObject& topInfo);

    Action didTapRecomend;

private:
    Label* const countLabel;
    ImageView* const icon;
    Label* const titleLabel;
    Label* const contentLabel;
};
