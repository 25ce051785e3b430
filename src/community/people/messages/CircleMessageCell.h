#pragma once

#include "community/people/messages/UQCircleMessageFooterView.h"
#include "community/posts/row/PostDelegate.h"

class UQCircleInfoHeaderView;

/// One circle message: its writer above, its words and its post below.
class CircleMessageCell : public View {
public:
    /// The writer's avatar, name, time and the answer button.
    static constexpr qreal HeaderHeight = 63;

    static qreal heightFor(const UQCircleMessageFooterView::Heights& heights)
    {
        return HeaderHeight + UQCircleMessageFooterView::heightFor(heights);
    }

    explicit CircleMessageCell(const Frame& frame);

    /// `canAnswer` shows the answer button, worded by whether the user has answered already.
    void show(const UQHealthCircleMsgModel& message, const UQCircleMessageFooterView::Heights& heights,
              bool canAnswer);

    PostDelegate delegate;
    Callback<const UQHealthCircleMsgModel&> gotoDetail;

protected:
    void layoutSubviews() override;

private:
    void showAnswerButton(bool isChange);

    UQCircleInfoHeaderView* header = nullptr;
    UQCircleMessageFooterView* footer = nullptr;
};
