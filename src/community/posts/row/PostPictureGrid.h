#pragma once

#include "community/posts/row/PostDelegate.h"
#include "platform/view/View.h"

class UQPostTopicImageCell;

/// A post's pictures in rows of three. A picture opens the photo browser, a blank cell the post.
class PostPictureGrid : public View {
public:
    static qreal heightFor(qsizetype pictureCount);

    explicit PostPictureGrid(const Frame& frame);

    /// Also takes the height that the pictures need.
    void showPictures(const UQCircleContentModel& post);

    PostDelegate delegate;

private:
    UQPostTopicImageCell* addCell(int index);
    void cellTapped(int index);

    UQCircleContentModel content;
    /// Grows to the most that a post has needed.
    QList<UQPostTopicImageCell*> cells;
};
