#include "ui/bars/UQSegmentScrollView.h"

#include "ui/Theme.h"

UQSegmentScrollView::UQSegmentScrollView(const Frame& frame)
    : ScrollingSegmentBar(frame, {.bottomColor = Theme::LightLine, .indicatorSlides = true}, 36)
{
}

Frame UQSegmentScrollView::indicatorFrame(const Frame& button) const
{
    return {button.left(), button.bottom() - 3, button.width(), 3};
}

ScrollingSegmentBar::Spacing UQNewSegmentScrollVIew::spacing(qreal titlesWidth) const
{
    const qreal gap = (frame().width() - titlesWidth) / qreal(arrayButton().size() + 1);
    const qreal leastGap = canMove ? 0 : 30;
    return gap > leastGap ? Spacing{gap, gap, 0} : UQSegmentScrollView::spacing(titlesWidth);
}
