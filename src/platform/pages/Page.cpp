#include "platform/pages/Page.h"

#include "platform/pages/NavigationStack.h"

Page::Page() : View(Screen::Bounds) {}

void Page::loadViewIfNeeded()
{
    if (!std::exchange(loaded, true))
        viewDidLoad();
}

NavigationStack* Page::navigationController() const
{
    for (Page* page = container; page; page = page->container)
        if (auto* stack = dynamic_cast<NavigationStack*>(page))
            return stack;
    return nullptr;
}

void Page::close(bool animated)
{
    if (container)
        container->removeChildPage(this, animated);
}

void Page::beginAppearance(bool appearing)
{
    if (appearing == isShown() || (appearing && hasLeft))
        return;
    if (appearing)
        loadViewIfNeeded();
    state = appearing ? State::Appearing : State::Disappearing;
    if (appearing) {
        viewWillAppear();
    } else {
        viewWillDisappear();
        disappearing();
    }
    for (Page* child : appearing ? shownChildPages() : childPages())
        child->beginAppearance(isShown());
}

void Page::endAppearance()
{
    if (state == State::Appearing) {
        state = State::Appeared;
        viewDidAppear();
    } else if (state == State::Disappearing) {
        state = State::Disappeared;
        viewDidDisappear();
    } else {
        return;
    }
    for (Page* child : childPages())
        child->endAppearance();
}

void Page::leaveContainer()
{
    container = nullptr;
    beginAppearance(false);
    endAppearance();
    removeFromSuperview();
    tellLeft();
}

void Page::tellLeft()
{
    if (std::exchange(hasLeft, true))
        return;
    for (Page* child : childPages())
        child->tellLeft();
    didLeaveStack();
}

QList<Page*> Page::childPages() const
{
    QList<Page*> children;
    for (const auto& child : embedded)
        if (child)
            children << child;
    return children;
}

void Page::removeChildPage(Page* child, bool)
{
    if (embedded.removeOne(child))
        child->leaveContainer();
}

void Page::matchAppearance(Page* child) const
{
    if (isShown())
        child->beginAppearance(true);
    if (state == State::Appeared)
        child->endAppearance();
}

void Page::embedPage(Page* child, const Frame& frame, View* host)
{
    embedded << child;
    child->joinContainer(this);
    child->setFrame(frame);
    (host ? host : this)->addSubview(child);
    child->loadViewIfNeeded();
    matchAppearance(child);
}
