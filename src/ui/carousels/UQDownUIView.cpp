#include "ui/carousels/UQDownUIView.h"

namespace {
constexpr Duration RollDuration = 500ms;
}

void UQDownUIView::reloadData(int count, ViewMaker maker)
{
    timer.stop();
    removeAllSubviews();
    shown = nullptr;
    current = 0;
    totalCount = count;
    makeView = std::move(maker);
    if (count < 1 || !makeView || animationDuration <= RollDuration)
        return;
    shown = addSubview(makeView(bounds(), 0));
    timer.repeat(animationDuration, {this, &UQDownUIView::rollOn});
}

void UQDownUIView::rollOn()
{
    current = (current + 1) % totalCount;
    View* leaving = std::exchange(shown, addSubview(makeView(bounds(), current)));
    const qreal distance = shown->frame().height();
    shown->setTop(distance);
    shown->animateFrame(shown->frame().translated(0, -distance), RollDuration);
    leaving->animateFrame(leaving->frame().translated(0, -distance), RollDuration,
                          {leaving, &View::removeFromSuperview});
}
