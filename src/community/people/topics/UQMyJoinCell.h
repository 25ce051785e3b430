#pragma once

#include "models/DiscussionRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A discussion topic on one line: a message mark, red while the topic has news, its title and an arrow.
class UQMyJoinCell : public View {
public:
    static constexpr qreal Height = 56.5;

    explicit UQMyJoinCell(const Frame& frame);

    void setTopic(const UQTopicModel& topic);

private:
    ImageView* const titleImageView;
    Label* const titleLable;
    ImageView* const returnImageView;
};
