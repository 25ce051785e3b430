#include "platform/controls/PageDots.h"

#include "platform/pictures/Pictures.h"

PageDots::PageDots(const Frame& frame, int count) : View(frame)
{
    setInteractive(false);
    setCount(count);
}

void PageDots::setCount(int count)
{
    pages = std::max(count, 0);
    setCurrentPage(current);
}

void PageDots::setCurrentPage(int page)
{
    current = std::clamp(page, 0, std::max(pages - 1, 0));
    setAccessibleName(pages > 1 ? QString("第%1页，共%2页").arg(current + 1).arg(pages) : QString());
    update();
}

void PageDots::setColors(const QColor& others, const QColor& currentOne)
{
    otherDot = {others};
    currentDot = {currentOne};
    update();
}

void PageDots::setPictures(const Picture& others, const Picture& currentOne)
{
    otherDot.picture = others;
    currentDot.picture = currentOne;
    update();
}

void PageDots::setDotSize(qreal diameter, qreal gap)
{
    dotSize = diameter;
    dotGap = gap;
    update();
}

void PageDots::setAlignment(Qt::Alignment align)
{
    alignment = align;
    update();
}

qreal PageDots::dotsWidth() const
{
    return std::max(pages * (dotSize + dotGap) - dotGap, 0.0);
}

void PageDots::draw(QPainter& painter)
{
    if (pages < 2)
        return;
    const qreal spare = width() - dotsWidth();
    const qreal start = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? spare : spare / 2;
    // Only the dots within the view are drawn, however many pages there are.
    const qreal pitch = dotSize + dotGap;
    const int first = std::clamp(int(std::floor(-start / pitch)), 0, pages);
    const int last = std::clamp(int(std::ceil((width() - start) / pitch)), first, pages);
    for (int page = first; page < last; ++page) {
        const Dot& dot = page == current ? currentDot : otherDot;
        const QRectF place(start + page * (dotSize + dotGap), (height() - dotSize) / 2, dotSize, dotSize);
        if (dot.picture.isNull())
            Art::paintShape(painter, place, Art::circle(dot.color));
        else
            dot.picture.paint(painter, place);
    }
}
