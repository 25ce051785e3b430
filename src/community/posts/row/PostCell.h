#pragma once

#include "community/posts/row/PostPictureGrid.h"
#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "community/posts/row/UQHomePageDetailFooterView.h"

/// Where a list shows a post.
struct PostPlacement {
    /// The grey band that parts it from the row above; a row that follows a header of its own leaves it
    /// out, and may have a line instead.
    bool hasBand = true;
    bool hasTopLine = false;
    /// It is shown inside its own circle, and leaves out the circle's link.
    bool inOwnCircle = false;
};

/// A post in a list. Its text is measured once, here, so that laying out the list measures nothing.
struct PostRow {
    explicit PostRow(const UQCircleContentModel& post);
    static QList<PostRow> measured(const QList<UQCircleContentModel>& posts);

    qreal height(const PostPlacement& placement = {}) const;

    UQCircleContentModel post;
    qreal headerHeight;
};

/// A whole post as one recycled row: `list->reuse<PostCell>(delegate)->showPost(row)`.
class PostCell : public View {
public:
    PostCell(const Frame& frame, const PostDelegate& delegate);

    void showPost(const PostRow& row, const PostPlacement& placement = {});

    UQCircleInfoHeaderView* const header;
    PostPictureGrid* const pictures;
    UQHomePageDetailFooterView* const footer;
};
