#include "plans/views/UQRPDetailViewFlowLayout.h"

#include <cmath>

namespace {

constexpr qreal Shrink = 30; ///< how much narrower a card is one card away from the centre
constexpr qreal Deceleration = 0.5;

} // namespace

UQRPDetailViewFlowLayout::UQRPDetailViewFlowLayout(const Frame& frame, QSizeF itemSize)
    : ScrollView(frame), itemSize(itemSize)
{
    showsScrollIndicator = false;
    alwaysBounceHorizontal = true;
    decelerationRate = Deceleration; // a fling moves on by a card at most
    snapOffset = [this](QPointF proposed) {
        return QPointF(
            targetOffset(proposed.x(), this->frame().width(), this->itemSize.width(), int(items.size())),
            proposed.y());
    };
    didScroll.connect({this, &UQRPDetailViewFlowLayout::scaleCards});
}

qreal UQRPDetailViewFlowLayout::scaleAt(qreal distance, qreal itemWidth)
{
    return 1 - (Shrink / itemWidth) * std::min(std::abs(distance) / itemWidth, 1.0);
}

qreal UQRPDetailViewFlowLayout::targetOffset(qreal proposed, qreal width, qreal itemWidth, int count)
{
    if (count <= 0)
        return proposed;
    const qreal inset = sideInset(width, itemWidth);
    const qreal centreLine = proposed + width / 2;
    const int nearest = std::clamp(int(std::floor((centreLine - inset) / itemWidth)), 0, count - 1);
    const qreal cardCentre = inset + itemWidth * (nearest + 0.5);
    return proposed + cardCentre - centreLine;
}

void UQRPDetailViewFlowLayout::setCards(const QList<View*>& cards)
{
    for (View* card : items)
        card->removeFromSuperview();
    items = cards;
    for (View* card : items)
        addSubview(card);
    setContentWidth(2 * sideInset(frame().width(), itemSize.width()) + itemSize.width() * items.size());
    scaleCards();
}

qreal UQRPDetailViewFlowLayout::offsetCentring(int index) const
{
    return itemSize.width() * index;
}

void UQRPDetailViewFlowLayout::centre(int index, bool animated)
{
    setContentOffset({offsetCentring(index), 0}, animated);
    scaleCards();
}

void UQRPDetailViewFlowLayout::layoutSubviews()
{
    ScrollView::layoutSubviews();
    scaleCards();
}

void UQRPDetailViewFlowLayout::scaleCards()
{
    const qreal inset = sideInset(frame().width(), itemSize.width());
    const qreal centreLine = contentOffset().x() + frame().width() / 2;
    for (int index = 0; index < items.size(); ++index) {
        const QPointF centre(inset + itemSize.width() * (index + 0.5), frame().height() / 2);
        const qreal scale = scaleAt(centre.x() - centreLine, itemSize.width());
        items[index]->setSize(itemSize * scale);
        items[index]->setCenter(centre);
    }
}
