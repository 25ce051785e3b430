#pragma once

#include "models/CirclePeopleRecords.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// The lower half of a circle message: its words, the reply that it answers, and the post it belongs to.
class UQCircleMessageFooterView : public View {
public:
    /// The rows that a message needs, measured once when its page comes.
    struct Heights {
        qreal row1 = 0; ///< the comment, or the quoted reply at most two lines high
        qreal row2 = 0; ///< the reply line; 0 for a message that answers the post
    };
    /// The post's summary below the rows.
    static constexpr qreal SummaryHeight = 85;

    /// `commentSize` is the type size of a comment that answers the post.
    static Heights heightsOf(const UQHealthCircleMsgModel& message, qreal commentSize);
    static qreal heightFor(const Heights& heights) { return heights.row1 + heights.row2 + SummaryHeight; }

    explicit UQCircleMessageFooterView(const Frame& frame);

    void initFooterView(const UQHealthCircleMsgModel& message, const Heights& heights);

    Callback<const UQHealthCircleMsgModel&> gotoDetail;

    bool wantsTap() const override { return true; }
    void tapped(QPointF) override { gotoDetail(msg); }

private:
    void showColouredNames(const QString& quote, const QString& reply);

    UQHealthCircleMsgModel msg;
    View* row2View = nullptr;
    View* bottomView = nullptr;
    View* circleInfoView = nullptr;
    Label* repeatLabel = nullptr;
    Label* contenLabel = nullptr;
    ImageView* icon = nullptr;
    Label* nameLabel = nullptr;
    Label* content = nullptr;
};
