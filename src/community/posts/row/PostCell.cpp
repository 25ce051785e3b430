#include "community/posts/row/PostCell.h"

namespace {

qreal heightOfHeader(const PostRow& row, bool hasBand)
{
    return row.headerHeight - (hasBand ? 0 : UQCircleInfoHeaderView::PaddingTop);
}

} // namespace

PostRow::PostRow(const UQCircleContentModel& post)
    : post(post), headerHeight(UQCircleInfoHeaderView::heightFor(post))
{
}

QList<PostRow> PostRow::measured(const QList<UQCircleContentModel>& posts)
{
    QList<PostRow> rows;
    for (const UQCircleContentModel& post : posts)
        rows.emplaceBack(post);
    return rows;
}

qreal PostRow::height(bool hasBand) const
{
    return heightOfHeader(*this, hasBand) + PostPictureGrid::heightFor(post.imageList.size())
           + UQHomePageDetailFooterView::Height;
}

PostCell::PostCell(const Frame& frame, const PostDelegate& delegate)
    : View(frame),
      header(add<UQCircleInfoHeaderView>(bounds())),
      pictures(add<PostPictureGrid>(bounds())),
      footer(add<UQHomePageDetailFooterView>({0, 0, frame.width(), UQHomePageDetailFooterView::Height}))
{
    header->delegate = pictures->delegate = footer->delegate = delegate;
}

void PostCell::showPost(const PostRow& row, bool hasBand)
{
    header->setHeight(heightOfHeader(row, hasBand));
    header->setPaddingTop(hasBand ? UQCircleInfoHeaderView::PaddingTop : 0);
    header->initHeader(row.post);
    pictures->setTop(header->bottom());
    pictures->showPictures(row.post);
    footer->setTop(pictures->bottom());
    footer->initFooter(row.post);
}
