#pragma once

#include "platform/scroll/RecyclingView.h"

/// Items that flow into lines, spread evenly across each. See RecyclingView for how they are given.
///
///     collectionView = add<GridView>(Screen::BelowNavBar);
///     collectionView->itemSize = Cell::Size;
///     collectionView->bind<Cell>(datasource, &Cell::refreViewModel, {this, open});
class GridView : public RecyclingView {
public:
    explicit GridView(const Frame& frame, Qt::Orientation axis = Qt::Vertical);

    QSizeF itemSize{50, 50};
    /// Overrides itemSize.
    std::function<QSizeF(RowIndex)> sizeFor;
    /// Between lines, and at least between the items of a line.
    qreal lineSpacing = 0;
    qreal itemSpacing = 0;
    /// Around each section's items, inside its header and footer.
    ScrollInsets sectionInset;
    /// Overrides sectionInset.
    std::function<ScrollInsets(int section)> insetFor;

    /// Sets the item size that fills a vertical grid's width, given the spacing and inset set before.
    void setColumns(int columns, qreal itemHeight);

protected:
    SectionLayout layOutSection(int section, int count, qreal start) const override;
};
