#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;
struct UQMyMessageModel;

/// A message group: its picture with the unread count, and the latest message.
class UQMyMessageCell : public View {
public:
    static constexpr qreal Height = 70;

    explicit UQMyMessageCell(const Frame& frame);

    void setModel(const UQMyMessageModel& group);

private:
    ImageView* iv;
    Label* numLabel;
    Label* titleLabel;
    Label* contentLabel;
    Label* timeLabel;
};
