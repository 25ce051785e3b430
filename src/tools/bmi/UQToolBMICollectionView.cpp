#include "tools/bmi/UQToolBMICollectionView.h"

#include "ui/Theme.h"

namespace {

constexpr qreal CentreSize = 25;
constexpr qreal NeighbourSize = 20;
constexpr qreal FarSize = 18;
constexpr qreal Deceleration = 0.5;

} // namespace

UQToolBMICollectionCell::UQToolBMICollectionCell(const Frame& frame, const QString& title)
    : Label(frame, title,
            TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue, .align = Qt::AlignCenter})
{
}

UQToolBMICollectionView::UQToolBMICollectionView(const Frame& frame, Direction direction, QSizeF cellSize)
    : ScrollView(frame), direction(direction), size(cellSize)
{
    showsScrollIndicator = false;
    decelerationRate = Deceleration; // a fling moves the ruler on by an item or so
    snapOffset = [this](QPointF proposed) { return nearestTargetOffsetForOffset(proposed); };
    didScroll.connect({this, &UQToolBMICollectionView::scrolled});
}

qreal UQToolBMICollectionView::itemLength() const
{
    return direction == Direction::Horizontal ? size.width() : size.height();
}

qreal UQToolBMICollectionView::along(QPointF point) const
{
    return direction == Direction::Horizontal ? point.x() : point.y();
}

qreal UQToolBMICollectionView::centre() const
{
    const qreal length = direction == Direction::Horizontal ? frame().width() : frame().height();
    return along(contentOffset()) + length / 2;
}

void UQToolBMICollectionView::reloadData()
{
    for (UQToolBMICollectionCell* cell : std::as_const(cells))
        cell->removeFromSuperview();
    cells.clear();
    const int count = bmiDelegate ? bmiDelegate->numberOfItemsInBMICollectionView(*this) : 0;
    const bool horizontal = direction == Direction::Horizontal;
    for (int row = 0; row < count; ++row) {
        const QPointF origin = horizontal ? QPointF(row * size.width(), 0) : QPointF(0, row * size.height());
        cells.append(
            add<UQToolBMICollectionCell>({origin, size}, bmiDelegate->bmiCollectionView(*this, row)));
    }
    if (horizontal)
        setContentSize({count * size.width(), size.height()});
    else
        setContentSize({size.width(), count * size.height()});
    layoutTextFontWithCells();

    if (isFirstLayoutSubviews && indexPathAtCenter) {
        const qreal length = horizontal ? frame().width() : frame().height();
        const qreal target = *indexPathAtCenter * itemLength() + itemLength() / 2 - length / 2;
        // The move reports the item, as every scroll does until now.
        setContentOffset(horizontal ? QPointF(target, 0) : QPointF(0, target));
        isFirstLayoutSubviews = false;
    }
}

std::optional<int> UQToolBMICollectionView::indexPathForItemAtCenter() const
{
    const qreal point = centre();
    if (point < 0)
        return std::nullopt;
    const int row = int(point / itemLength());
    if (row >= cells.size())
        return std::nullopt;
    return row;
}

QPointF UQToolBMICollectionView::nearestTargetOffsetForOffset(QPointF proposed) const
{
    const qreal length = itemLength();
    const qreal rested = length * std::round(float(along(proposed) / length));
    return direction == Direction::Horizontal ? QPointF(rested, proposed.y()) : QPointF(proposed.x(), rested);
}

UQToolBMICollectionView::Look UQToolBMICollectionView::lookAt(qreal d)
{
    if (d <= 0.5)
        return {CentreSize - 5 * d, Theme::Blue};
    if (d <= 1)
        return {CentreSize - 5 * d, Theme::HintText};
    if (d <= 1.5)
        return {NeighbourSize - 2 * (d - 1), Theme::HintText};
    if (d <= 2)
        return {NeighbourSize - 2 * (d - 1), Theme::Placeholder};
    return {FarSize, Theme::Placeholder};
}

void UQToolBMICollectionView::layoutTextFontWithCells()
{
    const Frame shown = visibleContent();
    const qreal middle = centre();
    for (UQToolBMICollectionCell* cell : std::as_const(cells)) {
        if (!cell->frame().intersects(shown))
            continue;
        const Look look = lookAt(std::abs(along(cell->center()) - middle) / itemLength());
        cell->setFontSize(look.size);
        cell->setTextColor(look.color);
    }
}

void UQToolBMICollectionView::scrolled()
{
    layoutTextFontWithCells();
    // Pulled beyond an end, no item is in the middle: the last one stays chosen.
    const std::optional<int> row = indexPathForItemAtCenter();
    if (!row || (!isFirstLayoutSubviews && row == indexPathAtCenter))
        return;
    indexPathAtCenter = row;
    if (bmiDelegate)
        bmiDelegate->bmiCollectionViewDidChangedCenter(*this, *row);
}
