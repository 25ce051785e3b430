#include "ui/bars/ScrollingSegmentBar.h"

namespace {
constexpr qreal WideGap = 50;
constexpr qreal WideInset = 35;
constexpr qreal NarrowestButton = 30;
} // namespace

ScrollingSegmentBar::ScrollingSegmentBar(const Frame& frame, const Lines& lines, qreal space)
    : SegmentBar(frame, lines), space(space)
{
}

qreal ScrollingSegmentBar::widthOf(const QString& title, qreal size)
{
    return std::max(std::ceil(textWidth(title, size)), NarrowestButton);
}

ScrollingSegmentBar::Spacing ScrollingSegmentBar::spacing(qreal) const
{
    if (canMove)
        return {space / 2, space, space / 2};
    return {space / 2 + WideInset, WideGap, WideGap / 2};
}

void ScrollingSegmentBar::reload(const QStringList& titles)
{
    setTitles(titles);
    qreal titlesWidth = 0;
    for (const QString& title : titles)
        titlesWidth += widthOf(title, titleSize);

    const Spacing gaps = spacing(titlesWidth);
    qreal x = gaps.before;
    for (Button* button : arrayButton()) {
        button->setFrame({x, 0, widthOf(button->title(), titleSize), frame().height() - 1});
        x = button->right() + gaps.between;
    }
    scrollView->setContentWidth(x - gaps.between + gaps.after);
    scrollView->setContentOffset({});
}

void ScrollingSegmentBar::clickAtRow(int row)
{
    if (row == 0)
        scrollView->setContentOffset({});
    btnClick(row);
}
