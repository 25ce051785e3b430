#include "community/posts/row/UQCircleSearchContentCellTableViewCell.h"

#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "community/posts/row/UQHomePageDetailFooterView.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

using Cell = UQCircleSearchContentCellTableViewCell;

} // namespace

SearchPostRow::SearchPostRow(const UQCircleContentModel& post) : post(post), height(Cell::heightFor(post)) {}

qreal UQCircleSearchContentCellTableViewCell::heightFor(const UQCircleContentModel& post)
{
    return UQCircleInfoHeaderView::heightFor(post, TextLines) - UQCircleInfoHeaderView::PaddingTop
           + FooterHeight + Hairline::Thickness;
}

UQCircleSearchContentCellTableViewCell::UQCircleSearchContentCellTableViewCell(const Frame& frame,
                                                                               const PostDelegate& delegate)
    : View(frame),
      headerViewForCell(add<UQCircleInfoHeaderView>(bounds())),
      footerView(add<UQHomePageDetailFooterView>({0, 0, frame.width(), UQHomePageDetailFooterView::Height})),
      bottomLine(add<Hairline>({}, Theme::LightLine))
{
    headerViewForCell->delegate = footerView->delegate = delegate;
    headerViewForCell->setPaddingTop(0);
}

void UQCircleSearchContentCellTableViewCell::initCell(const SearchPostRow& row)
{
    headerViewForCell->initHeader(row.post);
    footerView->initFooter(row.post);
    layoutSubviews();
}

void UQCircleSearchContentCellTableViewCell::layoutSubviews()
{
    const qreal height = frame().height();
    const qreal footerTop = height - Hairline::Thickness - FooterHeight;
    headerViewForCell->setFrame({0, 0, frame().width(), footerTop});
    // The footer keeps its own layout; the row shows its upper line, with the circle and the place.
    footerView->setTop(footerTop);
    footerView->setHeight(FooterHeight);
    bottomLine->setFrame({0, height - Hairline::Thickness, frame().width(), Hairline::Thickness});
}
