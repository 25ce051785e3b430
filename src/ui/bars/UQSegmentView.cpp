#include "ui/bars/UQSegmentView.h"

namespace {
constexpr qreal IndicatorWidth = 54;
constexpr qreal TitleTop = 2;
constexpr qreal TitleHeight = 20;
/// The doctor pages' bar: its titles stand 2 points from the top. A taller bar centres them, so that they do
/// not sit tight under whatever is above it.
constexpr qreal CompactHeight = 32;

qreal titleTop(qreal barHeight)
{
    return barHeight > CompactHeight ? (barHeight - TitleHeight) / 2 : TitleTop;
}
} // namespace

UQSegmentView::UQSegmentView(const Frame& frame, int type) : SegmentBar(frame, {0xf0eff5}), wanted(type) {}

void UQSegmentView::reload(const QStringList& titles)
{
    const int index = type();
    setTitles(titles);
    const qreal top = titleTop(frame().height());
    for (Button* button : arrayButton())
        button->setInsets({0, top, 0, frame().height() - top - TitleHeight});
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
