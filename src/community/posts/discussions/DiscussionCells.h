#pragma once

#include "models/DiscussionRecords.h"
#include "platform/view/View.h"

class Hairline;
class Label;
class UQHotTopicDateView;
class UQHotTopicHeadView;
class UQTopicPhotoView;

/// The room that a discussion's text takes across the screen.
qreal discussionTextHeight(const QString& text);

/// A discussion topic: author, title, its text cut to three lines unless shown whole, pictures, counters.
class UQHotTopicCell : public View {
public:
    /// The text's height when it is cut.
    static constexpr qreal CutHeight = 51;

    static qreal cellHeight(const UQTopicModel& topic);

    explicit UQHotTopicCell(const Frame& frame);

    void setTopic(const UQTopicModel& topic);

    UQHotTopicHeadView* const headView;
    Label* const titleLabel;
    Label* const contentLabel;
    UQTopicPhotoView* const photoView;
    UQHotTopicDateView* const dateView;
    Hairline* const line;
};

/// The frame of a picture topic: author, text and counters. Its list sets its height.
class UQTopicPhotoCell : public View {
public:
    explicit UQTopicPhotoCell(const Frame& frame);

    UQHotTopicHeadView* const headView;
    Label* const contentLabel;
    UQHotTopicDateView* const dateView;
};

/// A comment under a discussion: the commenter's avatar, name and time, and the comment.
class UQCommentCell : public View {
public:
    static qreal commentCellHeight(const UQCommentModel& comment);

    explicit UQCommentCell(const Frame& frame);

    void setVote(const UQCommentModel& comment);

    UQHotTopicHeadView* const headView;
    Label* const contentLabel;
    Hairline* const lineLabel;
};
