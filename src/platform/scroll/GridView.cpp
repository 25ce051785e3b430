#include "platform/scroll/GridView.h"

namespace {
/// Sizes that are a share of the width must not wrap over a rounding error.
constexpr qreal Tolerance = 0.01;
} // namespace

GridView::GridView(const Frame& frame, Qt::Orientation axis) : RecyclingView(frame, axis) {}

void GridView::setColumns(int columns, qreal itemHeight)
{
    const qreal room = breadth() - sectionInset.left - sectionInset.right - (columns - 1) * itemSpacing;
    itemSize = {room / columns, itemHeight};
}

GridView::SectionLayout GridView::layOutSection(int section, int count, qreal start) const
{
    if (count <= 0)
        return {.end = start};
    ScrollInsets inset = insetFor ? insetFor(section) : sectionInset;
    if (!isVertical())
        inset = {inset.left, inset.top, inset.right, inset.bottom};
    const qreal room = breadth() - inset.left - inset.right;

    std::vector<QSizeF> sizes;
    for (int row = 0; row < count; ++row) {
        const QSizeF size = sizeFor ? sizeFor({section, row}) : itemSize;
        sizes.push_back(isVertical() ? size : size.transposed());
    }

    SectionLayout placed;
    qreal top = start + inset.top;
    for (int first = 0, end = 0; first < count; first = end) {
        qreal used = 0;
        qreal height = 0;
        const auto fits = [&](int items, qreal width) {
            return width + (items - 1) * itemSpacing <= room + Tolerance;
        };
        for (; end < count && (end == first || fits(end - first + 1, used + sizes[end].width())); ++end) {
            used += sizes[end].width();
            height = std::max(height, sizes[end].height());
        }

        // A last line that is not full is spaced as if more items like its last one followed.
        int items = end - first;
        const qreal lastWidth = sizes[end - 1].width();
        for (; end == count && lastWidth >= 1 && fits(items + 1, used + lastWidth); ++items)
            used += lastWidth;
        const qreal spacing = items > 1 ? (room - used) / (items - 1) : 0;
        qreal left = inset.left + (items == 1 ? (room - used) / 2 : 0);
        for (int row = first; row < end; ++row) {
            const QPointF origin(left, top + (height - sizes[row].height()) / 2);
            placed.rows.push_back({{origin, sizes[row]}, top, top + height});
            left += sizes[row].width() + spacing;
        }
        top += height + lineSpacing;
    }
    placed.end = top - lineSpacing + inset.bottom;
    return placed;
}
