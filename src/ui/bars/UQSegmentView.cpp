#include "ui/bars/UQSegmentView.h"

namespace {
constexpr qreal IndicatorWidth = 54;
constexpr qreal TitleTop = 2;
constexpr qreal TitleHeight = 20;
} // namespace

UQSegmentView::UQSegmentView(const Frame& frame, int type) : SegmentBar(frame, {0xf0eff5}), wanted(type) {}

void UQSegmentView::reload(const QStringList& titles)
{
    const int index = type();
    setTitles(titles);
    for (Button* button : arrayButton())
        button->setInsets({0, TitleTop, 0, frame().height() - TitleTop - TitleHeight});
    setRowIsSelect(index);
}

void UQSegmentView::setRowIsSelect(int index)
{
    wanted = index;
    select(index);
}

Frame UQSegmentView::indicatorFrame(const Frame& button) const
{
    return SegmentBar::indicatorFrame(centered({IndicatorWidth, button.height()}, button));
}
