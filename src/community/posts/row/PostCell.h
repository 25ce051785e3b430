#pragma once

#include "community/posts/row/PostPictureGrid.h"
#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "community/posts/row/UQHomePageDetailFooterView.h"

/// A post in a list. Its text is measured once, here, so that laying out the list measures nothing.
struct PostRow {
    explicit PostRow(const UQCircleContentModel& post);
    static QList<PostRow> measured(const QList<UQCircleContentModel>& posts);

    /// A row that follows a header of its own leaves out the band above it.
    qreal height(bool hasBand = true) const;

    UQCircleContentModel post;
    qreal headerHeight;
};

/// A whole post as one recycled row: `list->reuse<PostCell>(delegate)->showPost(row)`.
class PostCell : public View {
public:
    PostCell(const Frame& frame, const PostDelegate& delegate);

    void showPost(const PostRow& row, bool hasBand = true);

    UQCircleInfoHeaderView* const header;
    PostPictureGrid* const pictures;
    UQHomePageDetailFooterView* const footer;
};
