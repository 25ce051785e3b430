#pragma once

#include "platform/scroll/ScrollView.h"

#include "platform/controls/Label.h"

class UQToolBMICollectionView;

/// One number of the ruler.
class UQToolBMICollectionCell : public Label {
public:
    UQToolBMICollectionCell(const Frame& frame, const QString& title);
};

/// What a picker shows, and whom it tells when another item comes to its middle.
class UQToolBMICollectionViewDelegate {
public:
    virtual ~UQToolBMICollectionViewDelegate() = default;

    virtual int numberOfItemsInBMICollectionView(const UQToolBMICollectionView& view) = 0;
    /// Empty for the blank items that let the first and last values reach the middle.
    virtual QString bmiCollectionView(const UQToolBMICollectionView& view, int row) = 0;
    virtual void bmiCollectionViewDidChangedCenter(const UQToolBMICollectionView& /*view*/, int /*row*/) {}
};

/// A ruler of numbers on one line: the item in the middle is the one chosen, large and in the accent
/// colour, and a drag comes to rest with an item exactly there.
class UQToolBMICollectionView : public ScrollView {
public:
    enum class Direction { Horizontal, Vertical };

    UQToolBMICollectionView(const Frame& frame, Direction direction, QSizeF cellSize);

    Direction scrollDirection() const { return direction; }
    QSizeF cellSize() const { return size; }

    UQToolBMICollectionViewDelegate* bmiDelegate = nullptr;
    /// The item in the middle. Set before reloadData() to start there.
    std::optional<int> indexPathAtCenter;

    /// Asks the delegate for the items; the first time, it also brings the preset item to the middle and
    /// reports it.
    void reloadData();
    /// The item under the middle of the view; none when the view is pulled beyond its ends.
    std::optional<int> indexPathForItemAtCenter() const;
    /// Where a released drag comes to rest: on a whole item.
    QPointF nearestTargetOffsetForOffset(QPointF proposed) const;

    /// How an item this many item lengths from the middle looks.
    struct Look {
        qreal size;
        QColor color;
    };
    static Look lookAt(qreal distance);

private:
    qreal itemLength() const;
    qreal along(QPointF point) const;
    qreal centre() const;
    void layoutTextFontWithCells();
    void scrolled();

    const Direction direction;
    const QSizeF size;
    QList<UQToolBMICollectionCell*> cells;
    bool isFirstLayoutSubviews = true;
};
