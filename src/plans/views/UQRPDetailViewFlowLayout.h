#pragma once

#include "platform/scroll/ScrollView.h"

#include <QList>

/// Cards side by side in a horizontal scroll view: the centred one full size, its neighbours 30 points
/// narrower and smaller in the same ratio, and scrolling that always rests with a card centred.
class UQRPDetailViewFlowLayout : public ScrollView {
public:
    UQRPDetailViewFlowLayout(const Frame& frame, QSizeF itemSize);

    /// Replaces the cards, which the pager then owns and places.
    void setCards(const QList<View*>& cards);
    const QList<View*>& cards() const { return items; }
    /// The offset at which the card stands centred.
    qreal offsetCentring(int index) const;
    void centre(int index, bool animated);

    // The layout's rules, for a pager of width `width` and cards of width `itemWidth`.
    static qreal sideInset(qreal width, qreal itemWidth) { return (width - itemWidth) / 2; }
    /// The scale of a card whose centre lies `distance` points from the pager's centre line.
    static qreal scaleAt(qreal distance, qreal itemWidth);
    /// Where a scroll that would end at `proposed` rests: with the card nearest the centre line centred.
    static qreal targetOffset(qreal proposed, qreal width, qreal itemWidth, int count);

    const QSizeF itemSize;

protected:
    void layoutSubviews() override;

private:
    void scaleCards();

    QList<View*> items;
};
