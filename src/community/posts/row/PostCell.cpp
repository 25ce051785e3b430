#include "community/posts/row/PostCell.h"

#include "platform/controls/Hairline.h"

namespace {

using Footer = UQHomePageDetailFooterView;

qreal heightOfHeader(const PostRow& row, bool hasBand)
{
    return row.headerHeight - (hasBand ? 0 : UQCircleInfoHeaderView::PaddingTop);
}

/// From the end of the pictures to the end of the row.
qreal footerRoom(const UQCircleContentModel& post, bool inOwnCircle)
{
    return Footer::isCompact(post, inOwnCircle) ? Footer::CompactInset + Footer::CompactHeight
                                                : Footer::Height;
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

qreal PostRow::height(const PostPlacement& placement) const
{
    return heightOfHeader(*this, placement.hasBand) + PostPictureGrid::heightFor(post.imageList.size())
           + footerRoom(post, placement.inOwnCircle);
}

PostCell::PostCell(const Frame& frame, const PostDelegate& delegate)
    : View(frame),
      header(add<UQCircleInfoHeaderView>(bounds())),
      pictures(add<PostPictureGrid>(bounds())),
      footer(add<UQHomePageDetailFooterView>({0, 0, frame.width(), UQHomePageDetailFooterView::Height}))
{
    // Behind the room above a compact footer.
    setBackgroundColor(Qt::white);
    header->delegate = pictures->delegate = footer->delegate = delegate;
}

void PostCell::showPost(const PostRow& row, const PostPlacement& placement)
{
    header->setHeight(heightOfHeader(row, placement.hasBand));
    header->setPaddingTop(placement.hasBand ? UQCircleInfoHeaderView::PaddingTop : 0);
    header->topLine->setVisible(placement.hasTopLine);
    header->initHeader(row.post);
    pictures->setTop(header->bottom());
    pictures->showPictures(row.post);
    const qreal footerHeight = Footer::heightFor(row.post, placement.inOwnCircle);
    footer->setFrame({0, pictures->bottom() + footerRoom(row.post, placement.inOwnCircle) - footerHeight,
                      qreal(width()), footerHeight});
    footer->initFooter(row.post);
    if (placement.inOwnCircle)
        footer->hiddenCircle();
}
