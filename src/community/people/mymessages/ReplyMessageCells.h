#pragma once

#include "models/UQReceivePostsMsgModel.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;

/// A circle reply that the user received: who wrote it, its words, what it answered, its time and, in a
/// circle the user belongs to, the button that answers it.
class UQReceivePostsMsgCell : public View {
public:
    static qreal heightForCell(const UQReceivePostsMsgModel& message);

    explicit UQReceivePostsMsgCell(const Frame& frame);

    void updateByData(const UQReceivePostsMsgModel& message);

    Callback<const UQReceivePostsMsgModel&> replyBtnClick;

private:
    UQReceivePostsMsgModel record;
    View* const backView;
    ImageView* const nickImv;
    Label* const nickLabel;
    ImageView* const redIv;
    Label* const commentLabel;
    View* const replyBackView;
    ImageView* const upIv;
    Label* const replyCommentLabel;
    View* const bottom;
    Label* const timeLabel;
    ImageView* const replyIv;
    Label* const replayLabel;
    Button* const replyButton;
};

/// A circle reply that the user wrote, with what it answered.
class UQAskPostsMsgCell : public View {
public:
    static qreal heightForCell(const UQReceivePostsMsgModel& message);

    explicit UQAskPostsMsgCell(const Frame& frame);

    void setModel(const UQReceivePostsMsgModel& message);

private:
    View* const backView;
    Label* const nickLabel;
    Label* const commentLabel;
    View* const replyBackView;
    Label* const replyCommentLabel;
    View* const bottom;
    Label* const timeLabel;
};
