#include "platform/scroll/ScrollView.h"

#include "platform/scroll/ScrollIndicator.h"

#include <QScopedValueRollback>
#include <QWheelEvent>
#include <cmath>

namespace {
constexpr qreal FlickSpeed = 250;
/// A touch on content that moves slower than this is still a tap.
constexpr qreal TappableSpeed = 60;
constexpr qreal WheelNotch = 120;
} // namespace

ScrollView::ScrollView(const Frame& frame)
    : View(frame),
      content(add<View>(bounds())),
      horizontalIndicator(add<ScrollIndicator>({}, Qt::Horizontal)),
      verticalIndicator(add<ScrollIndicator>({}, Qt::Vertical))
{
    fixing = false;
}

void ScrollView::fix(View* view)
{
    const QScopedValueRollback guard(fixing, true);
    addSubview(view);
}

ScrollRange ScrollView::horizontalRange() const
{
    return {-insets.left, std::max(extent.width() + insets.right - frame().width(), -insets.left)};
}

ScrollRange ScrollView::verticalRange() const
{
    return {-insets.top, std::max(extent.height() + insets.bottom - frame().height(), -insets.top)};
}

bool ScrollView::scrollsHorizontally() const
{
    return horizontalRange().max - horizontalRange().min >= 1 || (bounces && alwaysBounceHorizontal);
}

bool ScrollView::scrollsVertically() const
{
    return verticalRange().max - verticalRange().min >= 1 || (bounces && alwaysBounceVertical);
}

QPointF ScrollView::clamped(QPointF point) const
{
    return {horizontalRange().clamp(point.x()), verticalRange().clamp(point.y())};
}

void ScrollView::setContentSize(QSizeF size)
{
    if (std::exchange(extent, size) != size)
        rangeChanged(false);
}

void ScrollView::setContentInset(ScrollInsets inset, bool animated)
{
    const QPointF oldStart(-insets.left, -insets.top);
    insets = ownInsets = inset;
    insets.top += headerRoom;
    insets.bottom += footerRoom;
    // Content that rests at its start stays there.
    if (motion == Motion::Animated ? travelTarget == oldStart : !isMoving() && offset == oldStart)
        setContentOffset({-insets.left, -insets.top}, animated);
    rangeChanged(animated);
}

void ScrollView::setHeaderRoom(qreal height, bool animated)
{
    if (std::exchange(headerRoom, height) != height)
        setContentInset(ownInsets, animated);
}

void ScrollView::setFooterRoom(qreal height, bool animated)
{
    if (std::exchange(footerRoom, height) != height)
        setContentInset(ownInsets, animated);
}

void ScrollView::layoutSubviews()
{
    rangeChanged(false);
}

void ScrollView::rangeChanged(bool animated)
{
    placeContent();
    if (motion == Motion::Gliding)
        glide(glideVelocity());
    else if (motion == Motion::Dragged)
        anchorFinger();
    else if (motion == Motion::None)
        scrollTo(offset, animated);
    else if (motion != Motion::Held && travelTarget != clamped(travelTarget))
        travelTo(clamped(travelTarget), motion);
    visibleContentChanged();
    didResize();
}

void ScrollView::setContentOffset(QPointF target, bool animated)
{
    if (isDragging()) {
        moveContent(target);
        return anchorFinger();
    }
    if (animated && target != offset)
        return travelTo(target, Motion::Animated);
    stopMotion();
    moveContent(target);
}

void ScrollView::scrollTo(QPointF target, bool animated)
{
    setContentOffset(clamped(target), animated);
}

void ScrollView::scrollToVisible(const Frame& part, bool animated)
{
    const QPointF least = part.bottomRight() - bounds().bottomRight() + QPointF(insets.right, insets.bottom);
    scrollTo({std::min(std::max(offset.x(), least.x()), part.left() - insets.left),
              std::min(std::max(offset.y(), least.y()), part.top() - insets.top)},
             animated);
}

void ScrollView::shiftContent(QPointF distance)
{
    moveContent(offset + distance);
    travelTarget += distance;
    if (motion == Motion::Snapping || motion == Motion::Animated)
        travelTo(travelTarget, motion);
    rangeChanged(false);
}

void ScrollView::moveContent(QPointF to)
{
    if (std::exchange(offset, to) == to)
        return;
    placeContent();
    visibleContentChanged();
    if (isMoving() && motion != Motion::Animated)
        showIndicators();
    didScroll();
}

void ScrollView::placeContent()
{
    const QPointF farCorner = visibleContent().bottomRight();
    const QSizeF needed = extent.expandedTo(frame().size()).expandedTo({farCorner.x(), farCorner.y()});
    content->setFrame({-offset, needed});
}

void ScrollView::showIndicators()
{
    if (!showsScrollIndicator || paging)
        return;
    horizontalIndicator->showPosition(offset.x(), horizontalRange(), frame().size());
    verticalIndicator->showPosition(offset.y(), verticalRange(), frame().size());
}

// Paging

void ScrollView::setPaging(bool enabled, qreal pageLength)
{
    paging = enabled;
    fixedPageLength = pageLength;
}

bool ScrollView::pagesVertically() const
{
    return !scrollsHorizontally() && scrollsVertically();
}

qreal ScrollView::pageLength() const
{
    const qreal viewLength = pagesVertically() ? frame().height() : frame().width();
    return fixedPageLength > 0 ? fixedPageLength : std::max(viewLength, 1.0);
}

int ScrollView::currentPage() const
{
    const QPointF gone = clamped(offset) + QPointF(insets.left, insets.top);
    return qRound((pagesVertically() ? gone.y() : gone.x()) / pageLength());
}

QPointF ScrollView::pageOffset(int page) const
{
    const qreal start = page * pageLength();
    return clamped(pagesVertically() ? QPointF(offset.x(), start - insets.top)
                                     : QPointF(start - insets.left, offset.y()));
}

void ScrollView::setCurrentPage(int page, bool animated)
{
    setContentOffset(pageOffset(page), animated);
}

// Touch

bool ScrollView::touchedDown()
{
    if (motion != Motion::Gliding)
        return false;
    const bool fast = glideVelocity().manhattanLength() > TappableSpeed;
    animation.stop();
    motion = Motion::Held;
    return fast;
}

void ScrollView::touchEndedWithoutDrag()
{
    if (motion == Motion::Held)
        release({});
}

bool ScrollView::wantsDrag(const Drag& drag) const
{
    if (!scrollEnabled || !(drag.isHorizontal() ? scrollsHorizontally() : scrollsVertically()))
        return false;
    const QPointF room = clamped(offset - drag.translation()) - offset;
    return bounces || (drag.isHorizontal() ? room.x() : room.y()) != 0;
}

bool ScrollView::endsTapsOnMoving() const
{
    return scrollEnabled && (scrollsHorizontally() || scrollsVertically());
}

void ScrollView::dragBegan(const Drag&)
{
    animation.stop();
    motion = Motion::Dragged;
    finger = {};
    anchorFinger();
    willBeginDragging();
}

void ScrollView::anchorFinger()
{
    fingerAnchor = finger
                   + QPointF(horizontalRange().unstretched(offset.x(), frame().width()),
                             verticalRange().unstretched(offset.y(), frame().height()));
}

void ScrollView::dragMoved(const Drag& drag)
{
    finger = drag.translation();
    const QPointF pulled = bounces ? fingerAnchor - finger : clamped(fingerAnchor - finger);
    moveContent(
        {scrollsHorizontally() ? horizontalRange().stretched(pulled.x(), frame().width()) : offset.x(),
         scrollsVertically() ? verticalRange().stretched(pulled.y(), frame().height()) : offset.y()});
}

void ScrollView::dragEnded(const Drag& drag)
{
    motion = Motion::Held;
    didEndDragging();
    // A listener may have sent the content elsewhere.
    if (motion == Motion::Held)
        release(
            {scrollsHorizontally() ? -drag.velocity.x() : 0, scrollsVertically() ? -drag.velocity.y() : 0});
}

void ScrollView::release(QPointF velocity)
{
    if (paging) {
        const qreal speed = pagesVertically() ? velocity.y() : velocity.x();
        const qreal gone = pagesVertically() ? offset.y() + insets.top : offset.x() + insets.left;
        const qreal position = gone / pageLength();
        const int flicked = speed > 0 ? qCeil(position) : qFloor(position);
        return travelTo(pageOffset(std::abs(speed) > FlickSpeed ? flicked : qRound(position)),
                        Motion::Snapping);
    }
    // A glide slows at the usual rate, so another rate scales the speed: the content then runs as far as
    // that rate would take it.
    if (decelerationRate > 0 && decelerationRate < 1 && decelerationRate != NormalDeceleration)
        velocity *= std::log(NormalDeceleration) / std::log(decelerationRate);
    if (snapOffset) {
        const QPointF proposed = offset + QPointF(Glide::reach(velocity.x()), Glide::reach(velocity.y()));
        return travelTo(clamped(snapOffset(clamped(proposed))), Motion::Snapping);
    }
    glide(velocity);
}

// Motion

void ScrollView::glide(QPointF velocity)
{
    horizontalGlide = Glide(offset.x(), velocity.x(), horizontalRange(), bounces);
    verticalGlide = Glide(offset.y(), velocity.y(), verticalRange(), bounces);
    const qreal seconds = std::max(horizontalGlide.duration(), verticalGlide.duration());
    if (seconds <= 0)
        return comeToRest();
    motion = Motion::Gliding;
    const auto step = [this, seconds](qreal progress) {
        glideTime = seconds * progress;
        if (progress > 0)
            moveContent({horizontalGlide.offsetAt(glideTime), verticalGlide.offsetAt(glideTime)});
    };
    animation.start(Duration(qCeil(seconds * 1000)), {this, step}, {this, &ScrollView::comeToRest},
                    QEasingCurve::Linear);
}

QPointF ScrollView::glideVelocity() const
{
    return {horizontalGlide.velocityAt(glideTime), verticalGlide.velocityAt(glideTime)};
}

void ScrollView::travelTo(QPointF target, Motion kind)
{
    motion = kind;
    travelTarget = target;
    const auto step = [this, from = offset, target](qreal progress) {
        moveContent(progress == 1 ? target : from + (target - from) * progress);
    };
    animation.start(ScrollDuration, {this, step}, {this, &ScrollView::comeToRest},
                    kind == Motion::Animated ? QEasingCurve::InOutQuad : QEasingCurve::OutCubic);
}

void ScrollView::stopMotion()
{
    animation.stop();
    motion = Motion::None;
    horizontalIndicator->fadeOut();
    verticalIndicator->fadeOut();
}

void ScrollView::comeToRest()
{
    // The last step of one motion may have set off the next.
    if (motion != Motion::Gliding && motion != Motion::Held && animation.isRunning())
        return;
    stopMotion();
    didComeToRest();
}

// Wheel

void ScrollView::wheelEvent(QWheelEvent* event)
{
    const QPointF distance = event->pixelDelta().isNull()
                                 ? -QPointF(event->angleDelta()) * wheelStep / WheelNotch
                                 : -QPointF(event->pixelDelta());
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier) && distance.x() == 0;
    event->setAccepted(scrollEnabled && !isDragging()
                       && wheelBy(sideways ? distance.transposed() : distance));
}

bool ScrollView::wheelBy(QPointF distance)
{
    const bool horizontal = std::abs(distance.x()) > std::abs(distance.y());
    if (!(horizontal ? scrollsHorizontally() : scrollsVertically()))
        return false;
    if (paging) {
        wheelRemainder += distance;
        if (const qreal turned = horizontal ? wheelRemainder.x() : wheelRemainder.y();
            std::abs(turned) >= wheelStep) {
            wheelRemainder = {};
            wheelPage(turned > 0 ? 1 : -1);
        }
        return true;
    }

    const QPointF from = motion == Motion::Snapping ? travelTarget : offset;
    const QPointF wanted = clamped(from + distance + wheelRemainder);
    const QPointF target = snapOffset ? clamped(snapOffset(wanted)) : wanted;
    wheelRemainder = wanted - target;
    if (target != from)
        travelTo(target, Motion::Snapping);
    if (distance.y() > 0 && target.y() >= verticalRange().max)
        didWheelToBottom();
    return target != from;
}

void ScrollView::wheelPage(int direction)
{
    if (motion == Motion::Snapping)
        return;
    willBeginDragging();
    didEndDragging();
    travelTo(pageOffset(currentPage() + direction), Motion::Snapping);
}
