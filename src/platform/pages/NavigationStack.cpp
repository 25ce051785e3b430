#include "platform/pages/NavigationStack.h"

#include "platform/pages/Window.h"

namespace {

constexpr qreal EdgeWidth = 20;
/// How far the lower page moves, as a share of the upper page's way.
constexpr qreal Parallax = 0.3;
constexpr qreal FlickSpeed = 400;

} // namespace

NavigationStack::NavigationStack(Page* root) : stack{root}
{
    adoptPage(root);
}

void NavigationStack::viewDidLoad()
{
    shade = add<View>(bounds());
    shade->hide();
    touchGuard = add<View>(bounds());
    touchGuard->hide();
    showTop(false);
}

void NavigationStack::layoutSubviews()
{
    for (Page* page : stack)
        page->setSize(bounds().size());
}

void NavigationStack::push(Page* page, bool animated)
{
    setPages(stack + QList{page}, animated);
}

void NavigationStack::pop(bool animated)
{
    setPages(stack.first(stack.size() - 1), animated);
}

void NavigationStack::popTo(Page* page, bool animated)
{
    setPages(stack.first(stack.indexOf(page) + 1), animated);
}

void NavigationStack::setPages(const QList<Page*>& pages, bool animated)
{
    if (pages.isEmpty() || pages == stack)
        return;
    for (Page* page : std::exchange(stack, pages)) {
        if (!stack.contains(page)) {
            page->joinContainer(nullptr);
            leaving << page;
        }
    }
    for (Page* page : stack)
        if (page->parentPage() != this)
            adoptPage(page);
    if (isViewLoaded())
        showTop(animated && isShown());
}

void NavigationStack::removeChildPage(Page* child, bool animated)
{
    // Closing the only page closes the stack, which matters when the stack is presented.
    if (stack == QList{child})
        return close(animated);
    QList<Page*> rest = stack;
    rest.removeOne(child);
    setPages(rest, animated);
}

void NavigationStack::goBack()
{
    topPage()->goBack();
}

QList<Page*> NavigationStack::shownChildPages() const
{
    return displayed ? QList{displayed} : QList<Page*>();
}

void NavigationStack::adoptPage(Page* page)
{
    page->joinContainer(this);
    page->hide();
    page->setFrame(bounds());
    addSubview(page);
}

// Pages push and pop from inside their life-cycle calls. Such a change only alters the list; the loop
// here then catches the screen up with it.
void NavigationStack::showTop(bool animated)
{
    if (std::exchange(changing, true))
        return;
    draggingBack = false;
    slide.finish();
    endSlide();

    while (displayed != topPage()) {
        Page* const from = displayed;
        Page* const to = topPage();
        const bool forward = !to->isViewLoaded() || stack.contains(from);
        to->loadViewIfNeeded();
        if (to != topPage())
            continue;

        displayed = to;
        if (from) {
            if (isShown())
                Window::current().endEditing();
            from->beginAppearance(false);
        }
        if (isShown())
            to->beginAppearance(true);
        to->show();

        if (animated && from && to == topPage()) {
            beginSlide(forward ? from : to, forward ? to : from);
            const auto step = [this, forward](qreal progress) { slideTo(forward ? progress : 1 - progress); };
            slide.start(SlideDuration, {this, step}, {this, [this] { showTop(true); }},
                        QEasingCurve::OutCubic);
            changing = false;
            return;
        }
        lowerPage = from;
        upperPage = to;
        endSlide();
    }

    const QList<Page*> gone = std::exchange(leaving, {});
    changing = false;
    for (Page* page : gone)
        page->leaveContainer();
}

void NavigationStack::beginSlide(Page* lower, Page* upper)
{
    lowerPage = lower;
    upperPage = upper;
    for (View* view : std::initializer_list<View*>{lower, shade, upper, touchGuard}) {
        view->raise();
        view->show();
    }
    shade->setFrame(bounds());
    touchGuard->setFrame(bounds());
}

void NavigationStack::slideTo(qreal covered)
{
    coveredShare = covered;
    if (!lowerPage || !upperPage)
        return;
    upperPage->setLeft(qRound(width() * (1 - covered)));
    lowerPage->setLeft(-qRound(width() * covered * Parallax));
    shade->setBackgroundColor(QColor(0, 0, 0, qRound(30 * covered)));
}

void NavigationStack::endSlide()
{
    shade->hide();
    touchGuard->hide();
    Page* const lower = std::exchange(lowerPage, nullptr);
    Page* const upper = std::exchange(upperPage, nullptr);
    if (!upper)
        return;
    if (Page* hidden = upper == displayed ? lower : upper) {
        hidden->hide();
        hidden->setLeft(0);
        hidden->endAppearance();
    }
    displayed->setLeft(0);
    matchAppearance(displayed);
    if (isShown())
        didShowPage(displayed);
}

bool NavigationStack::interceptsDrag(const Drag& drag) const
{
    return count() > 1 && !slide.isRunning() && topPage()->allowsBackGesture()
           && drag.start.x() - frameInWindow().left() < EdgeWidth && drag.isHorizontal()
           && drag.translation().x() > 0;
}

void NavigationStack::dragBegan(const Drag&)
{
    Page* const below = stack[stack.size() - 2];
    below->loadViewIfNeeded();
    beginSlide(below, topPage());
    draggingBack = true;
}

void NavigationStack::dragMoved(const Drag& drag)
{
    if (draggingBack)
        slideTo(1 - std::clamp<qreal>(drag.translation().x() / width(), 0, 1));
}

void NavigationStack::dragEnded(const Drag& drag)
{
    if (!std::exchange(draggingBack, false))
        return;
    const bool leaves =
        drag.velocity.x() > FlickSpeed || (coveredShare < 0.5 && drag.velocity.x() > -FlickSpeed);
    const auto step = [this, from = coveredShare, leaves](qreal progress) {
        slideTo(std::lerp(from, leaves ? 0 : 1, progress));
    };
    const auto done = [this, leaves, page = upperPage] {
        if (leaves && page && page->parentPage() == this)
            page->close(false);
        else
            showTop(false);
    };
    slide.start(SlideDuration / 2, {this, step}, {this, done}, QEasingCurve::OutQuad);
}
