#include "ui/effects/WXInteractiveTransition.h"

#include "platform/device/LifeCycle.h"
#include "platform/pages/Window.h"

namespace {
constexpr Duration SettleDuration = 250ms;
}

WXInteractiveTransition* WXInteractiveTransition::addPanGestureForViewController(Page* page)
{
    return page->addSubview(new WXInteractiveTransition(page));
}

WXInteractiveTransition::WXInteractiveTransition(Page* page) : vc(page)
{
    Device::EnteredBackground.observe({this, [this] { end(false); }});
}

Page* WXInteractiveTransition::presented() const
{
    Page* front = Window::current().frontPage();
    return front != Window::current().rootPage() && front->isAncestorOf(this) ? front : nullptr;
}

qreal WXInteractiveTransition::progressOf(const Drag& drag) const
{
    return drag.translation().x() / vc->frame().width();
}

bool WXInteractiveTransition::wantsDrag(const Drag& drag) const
{
    // A page that is still sliding is left to finish.
    return drag.isHorizontal() && presented() && presented()->pos().isNull();
}

void WXInteractiveTransition::dragBegan(const Drag&)
{
    moving = presented();
}

void WXInteractiveTransition::dragMoved(const Drag& drag)
{
    if (moving)
        moving->setLeft(std::max(progressOf(drag), 0.0) * moving->frame().width());
}

void WXInteractiveTransition::dragEnded(const Drag& drag)
{
    end(progressOf(drag) > 0.5);
}

void WXInteractiveTransition::end(bool dismisses)
{
    Page* page = std::exchange(moving, nullptr);
    // A page that was closed meanwhile is on its own way out.
    if (!page || !page->parentPage())
        return;
    if (dismisses)
        page->animateFrame(page->bounds().translated(page->frame().width(), 0), SettleDuration,
                           {page, [page] { page->close(false); }});
    else
        page->animateFrame(page->bounds(), SettleDuration);
}
