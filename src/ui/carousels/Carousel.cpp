#include "ui/carousels/Carousel.h"

Carousel::Carousel(const Frame& frame, Duration period)
    : View(frame), scroll_view(add<ScrollView>(bounds())), page_control(add<PageDots>({})), period(period)
{
    scroll_view->setPaging(true);
    scroll_view->willBeginDragging.connect({this, [this] {
                                                timer.stop();
                                                // A swipe may begin before the last one has come to rest.
                                                recentre();
                                            }});
    scroll_view->didComeToRest.connect({this, [this] {
                                            scheduleTurn(this->period);
                                            recentre();
                                        }});
}

void Carousel::setPages(int count, PageMaker maker)
{
    for (View* page : releasePages())
        page->removeFromSuperview();
    pageMaker = std::move(maker);
    pageCount = pageMaker ? std::max(count, 0) : 0;
    page_control->setCount(pageCount);
    if (loops())
        ring = {makePage(pageCount - 1), makePage(0), makePage(1)};
    else if (pageCount == 1)
        ring[Current] = makePage(0);
    showCurrentPage();
    currentPageChanged();
    scheduleTurn(period);
}

QList<View*> Carousel::pages() const
{
    QList<View*> existing(ring.begin(), ring.end());
    existing.removeAll(nullptr);
    return existing;
}

QList<View*> Carousel::releasePages()
{
    const QList<View*> released = pages();
    ring = {};
    pageCount = current = 0;
    page_control->setCount(0);
    timer.stop();
    return released;
}

View* Carousel::makePage(int index)
{
    View* page = pageMaker(scroll_view->bounds(), index);
    if (!page)
        return nullptr;
    if (page->accessibleName().isEmpty())
        page->setAccessibleName(QString("横幅%1").arg(index + 1));
    if (!page->wantsTap())
        page->setOnTap({this, [this, index] { onSelect(index); }});
    return scroll_view->addSubview(page);
}

void Carousel::placePages()
{
    for (const Slot slot : {Previous, Current, Next})
        if (ring[slot])
            ring[slot]->setFrame(scroll_view->bounds().translated(loops() ? int(slot) * pageWidth() : 0, 0));
}

void Carousel::showCurrentPage()
{
    placePages();
    scroll_view->setContentWidth(loops() ? 3 * pageWidth() : 0);
    scroll_view->setContentOffset({loops() ? pageWidth() : 0, 0});
}

/// Makes the nearest page the middle one, without anything moving on screen.
void Carousel::recentre()
{
    const int step = scroll_view->currentPage() - Current;
    if (!loops() || step == 0)
        return;

    current = wrapped(current + step);
    if (View* leaving = ring[Current - step])
        leaving->removeFromSuperview();
    ring[Current - step] = ring[Current];
    ring[Current] = ring[Current + step];
    ring[Current + step] = makePage(wrapped(current + step));
    placePages();
    scroll_view->setContentOffset(scroll_view->contentOffset() - QPointF(step * pageWidth(), 0));

    page_control->setCurrentPage(current);
    currentPageChanged();
    onMove(current);
}

void Carousel::startTurning(Duration firstDelay)
{
    turning = true;
    scheduleTurn(firstDelay);
}

void Carousel::stopTurning()
{
    turning = false;
    timer.stop();
}

void Carousel::scheduleTurn(Duration delay)
{
    if (!turning || !loops())
        return;
    timer.start(delay, {this, [this] {
                            if (!scroll_view->isMoving())
                                scroll_view->setCurrentPage(Next, true);
                        }});
}

void Carousel::layoutSubviews()
{
    const QSizeF growth = frame().size() - scroll_view->frame().size();
    scroll_view->setFrame(bounds());
    page_control->setFrame(
        page_control->frame().adjusted(0, growth.height(), growth.width(), growth.height()));
    showCurrentPage();
    scheduleTurn(period);
}
