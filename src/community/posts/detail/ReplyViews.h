#pragma once

#include "models/UQTopicReplyModel.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;

/// What a reply's header reports to the page.
struct ReplyHeaderDelegate {
    Callback<const QString&> didTapIcon;
    /// The reply and its section.
    Callback<const UQTopicReplyModel&, int> tapToReply;
    Callback<const UQTopicReplyModel&> up;
};

/// A reply to a post, as the header of its answers: the replier, floor and time, the text and its likes,
/// with a group title above the first reply of a group.
class UQHomePageRemarkHeaderView : public View {
public:
    /// Room for the title above the first reply of the page, and above the first of the latest.
    static constexpr qreal FirstTitleHeight = 38;
    static constexpr qreal LaterTitleHeight = 30;

    /// The reply without a title above it.
    static qreal blockHeight(const UQTopicReplyModel& reply);

    explicit UQHomePageRemarkHeaderView(const Frame& frame);

    /// `title` empty shows none; the title takes the room above the block.
    void initHeader(const UQTopicReplyModel& reply, int section, const QString& title, qreal titleHeight,
                    const QString& time);

    ReplyHeaderDelegate delegate;

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override;

private:
    UQTopicReplyModel reply;
    int section = 0;
    Label* commentTitleLabel = nullptr;
    View* block = nullptr;
    ImageView* icon = nullptr;
    Label* nameLabel = nullptr;
    Label* timeLabel = nullptr;
    Button* upButton = nullptr;
    Label* helpfulCount = nullptr;
    Label* content = nullptr;
};

/// An answer under a reply, or the row that shows all of them.
class UQHomePageRemarkCell : public View {
public:
    /// How high an answer's row is, by its place among its reply's answers.
    static qreal heightFor(const UQTopicAnswerModel& answer, int index, int count);

    explicit UQHomePageRemarkCell(const Frame& frame);

    void initCell(const UQTopicAnswerModel& answer, int index);

protected:
    void layoutSubviews() override;

private:
    View* ground = nullptr;
    Label* replyContent = nullptr;
};
