#include "platform/view/TouchDispatcher.h"

#include "platform/view/PanGesture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace {
constexpr Duration VelocityWindow = 100ms;
}

TouchDispatcher::TouchDispatcher(View& root) : root(root)
{
    // The native window may be made anew, so the filter sits on the application.
    qApp->installEventFilter(this);
}

View* TouchDispatcher::tapTarget(QWidget* touched)
{
    for (auto* view = dynamic_cast<View*>(touched); view; view = view->superview()) {
        if (!view->isEnabled())
            return nullptr;
        if (view->wantsTap())
            return view;
    }
    return nullptr;
}

bool TouchDispatcher::refuses(QWidget* touched)
{
    for (QWidget* widget = touched; widget; widget = widget->parentWidget())
        if (auto* view = dynamic_cast<View*>(widget); view && view->refusesTouch())
            return true;
    return false;
}

bool TouchDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel && watched == root.windowHandle()) {
        wheel(*static_cast<QWheelEvent*>(event));
        return true;
    }
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!pressed && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        || watched != root.windowHandle())
        return false;

    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove) {
        if (down)
            move(mouse->position());
        if (down && !dragging)
            forward(*mouse);
        return down;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A double click comes as a second press followed by this event.
    if (type == QEvent::MouseButtonPress)
        press(mouse->position());
    else if (type == QEvent::MouseButtonRelease && down)
        release(mouse->position());
    forward(*mouse);
    return true;
}

void TouchDispatcher::press(QPointF position)
{
    if (down)
        release(drag.position);
    down = true;
    drag = {.start = position, .position = position};
    samples = {{Clock::uptime(), position}};

    QWidget* touched = innermostAt(position);
    nativeWidget = dynamic_cast<View*>(touched) ? nullptr : touched;
    chain.clear();
    for (QWidget* widget = touched; widget; widget = widget->parentWidget()) {
        auto* view = dynamic_cast<View*>(widget);
        if (!view || !view->isEnabled())
            continue;
        for (QObject* child : view->children())
            if (auto* gesture = dynamic_cast<PanGesture*>(child))
                chain.emplace_back(gesture);
        chain.emplace_back(view);
    }
    if (refuses(touched)) {
        chain.clear();
        nativeWidget = nullptr;
        return;
    }

    bool spent = false;
    for (const auto& view : chain)
        spent |= view && view->touchedDown();
    if (spent || nativeWidget)
        return;

    tapping = tapTarget(touched);
    if (tapping)
        tapping->setPressed(true);
    longPressTimer.start(LongPressDelay, {this, &TouchDispatcher::longPress});
}

void TouchDispatcher::move(QPointF position)
{
    track(position);
    if (!dragging && QLineF(drag.start, position).length() > DragSlop) {
        longPressTimer.stop();
        offerDrag();
    }
    if (dragging)
        dragging->dragMoved(drag);
    else if (tapping)
        tapping->setPressed(tapping->frameInWindow().contains(position));
}

void TouchDispatcher::release(QPointF position)
{
    down = false;
    track(position);
    const QPointer<View> tapped = tapping;
    const QPointer<View> dragged = std::exchange(dragging, nullptr);
    cancelTap();

    for (const auto& view : std::exchange(chain, {}))
        if (view && view != dragged)
            view->touchEndedWithoutDrag();
    if (dragged)
        return dragged->dragEnded(drag);
    if (tapped && tapped->isVisible() && tapped->isEnabled()) {
        const Frame place = tapped->frameInWindow();
        if (place.adjusted(-DragSlop, -DragSlop, DragSlop, DragSlop).contains(position))
            tapped->tapped(position - place.topLeft());
    }
}

/// Qt's own delivery would stop at the views that let touches through.
QWidget* TouchDispatcher::innermostAt(QPointF position) const
{
    QWidget* widget = root.hitTest(position);
    if (widget && !dynamic_cast<View*>(widget))
        if (QWidget* inner = widget->childAt(widget->mapFrom(&root, position).toPoint()))
            return inner;
    return widget;
}

void TouchDispatcher::forward(const QMouseEvent& event)
{
    if (!nativeWidget || !nativeWidget->isEnabled())
        return;
    if (event.type() == QEvent::MouseButtonPress)
        if (QWidget* input = root.hitTest(event.position()); input && input->focusPolicy() & Qt::ClickFocus)
            input->setFocus(Qt::MouseFocusReason);
    QMouseEvent local(event.type(), nativeWidget->mapFrom(&root, event.position()), event.globalPosition(),
                      event.button(), event.buttons(), event.modifiers());
    QCoreApplication::sendEvent(nativeWidget, &local);
}

void TouchDispatcher::wheel(const QWheelEvent& event)
{
    QPointer<QWidget> widget = innermostAt(event.position());
    while (widget) {
        QWheelEvent local(widget->mapFrom(&root, event.position()), event.globalPosition(),
                          event.pixelDelta(), event.angleDelta(), event.buttons(), event.modifiers(),
                          event.phase(), event.inverted());
        if ((QCoreApplication::sendEvent(widget, &local) && local.isAccepted()) || !widget)
            return;
        widget = widget->parentWidget();
    }
}

void TouchDispatcher::longPress()
{
    for (const auto& view : chain) {
        if (view && view->wantsLongPress()) {
            cancelTap();
            return view->longPressed();
        }
    }
}

void TouchDispatcher::offerDrag()
{
    for (auto view = chain.rbegin(); view != chain.rend() && !dragging; ++view)
        if (*view && (*view)->interceptsDrag(drag))
            dragging = *view;
    for (auto view = chain.begin(); view != chain.end() && !dragging; ++view)
        if (*view && (*view)->wantsDrag(drag))
            dragging = *view;
    if (!dragging) {
        if (std::any_of(chain.begin(), chain.end(),
                        [](const auto& view) { return view && view->endsTapsOnMoving(); }))
            cancelTap();
        return;
    }
    cancelTap();
    dragging->dragBegan(drag);
}

void TouchDispatcher::cancelTap()
{
    longPressTimer.stop();
    if (const QPointer<View> view = std::exchange(tapping, nullptr))
        view->setPressed(false);
}

void TouchDispatcher::track(QPointF position)
{
    const Duration now = Clock::uptime();
    samples.push_back({now, position});
    while (now - samples.front().time > VelocityWindow)
        samples.pop_front();
    const qreal seconds = qreal((now - samples.front().time).count()) / 1000;
    drag.position = position;
    drag.velocity = seconds > 0 ? (position - samples.front().position) / seconds : QPointF();
}
