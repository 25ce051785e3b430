#pragma once

#include "models/QuestionDetailRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A reply that someone gave the user: who and when, a red dot while unread, the reply, the words it
/// answers in a box under it, and a button to answer it.
class UQQAReplyMeCell : public View {
public:
    explicit UQQAReplyMeCell(const Frame& frame);

    static qreal heightForUQQAReplyMeCell(const UQQAReplyModel& reply);
    void updateByData(const UQQAReplyModel& reply);

    /// With the reply's id.
    Callback<const QString&> replyBtnClick;

private:
    QString replyId;
    View* backView;
    ImageView* nickImv;
    Label* nickLabel;
    ImageView* redIv;
    Label* commentLabel;
    View* replyBackView;
    ImageView* upIv;
    Label* replyCommentLabel;
    View* bottom;
    Label* timeLabel;
};
