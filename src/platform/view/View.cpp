#include "platform/view/View.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace {

/// Edges are rounded, not sizes, so that neighbours stay flush; what has a size keeps at least a point.
QRect onScreen(const Frame& frame)
{
    const auto extent = [](qreal from, qreal size) {
        return size > 0 ? std::max(1, qFloor(from + size + 0.5) - qFloor(from + 0.5)) : 0;
    };
    const auto origin = [](qreal from, qreal size) {
        return size > 0 && size < 1 ? qFloor(from) : qFloor(from + 0.5);
    };
    return {origin(frame.x(), frame.width()), origin(frame.y(), frame.height()),
            extent(frame.x(), frame.width()), extent(frame.y(), frame.height())};
}

QWidget* hitTestSubviews(QWidget& parent, QPointF point)
{
    const QObjectList& children = parent.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* widget = qobject_cast<QWidget*>(*child);
        if (!widget || widget->isHidden() || widget->isWindow()
            || widget->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !widget->geometry().contains(qFloor(point.x()), qFloor(point.y())))
            continue;
        auto* view = dynamic_cast<View*>(widget);
        if (QWidget* hit = view ? view->hitTest(point - widget->pos()) : widget)
            return hit;
    }
    return nullptr;
}

} // namespace

View::View(const Frame& frame) : exactFrame(frame)
{
    setGeometry(onScreen(frame));
}

void View::adopt(QWidget* view)
{
    const bool hidden = view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
    View* host = subviewHost();
    if (view->parentWidget() == host)
        return view->raise();
    const QRect place = view->geometry();
    view->setParent(host);
    view->setGeometry(place);
    view->setHidden(hidden);
}

void View::removeFromSuperview()
{
    hide();
    deleteLater();
}

void View::removeAllSubviews()
{
    for (QObject* child : QObjectList(subviewHost()->children())) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widget->hide();
            widget->deleteLater();
        }
    }
}

View* View::superview() const
{
    return dynamic_cast<View*>(parentWidget());
}

Frame View::frame() const
{
    return onScreen(exactFrame) == geometry() ? exactFrame : Frame(geometry());
}

Frame View::frameInWindow() const
{
    return {mapTo(window(), QPoint()), frame().size()};
}

void View::setFrame(const Frame& newFrame)
{
    const bool resized = newFrame.size() != frame().size();
    exactFrame = newFrame;
    setGeometry(onScreen(newFrame));
    if (resized)
        layoutSubviews();
}

void View::setBackgroundColor(const QColor& color)
{
    background = color;
    update();
}

void View::setCornerRadius(qreal cornerRadius)
{
    radius = cornerRadius;
    update();
}

void View::setBorder(const QColor& color, qreal width)
{
    borderColor = color;
    borderWidth = width;
    update();
}

void View::setAlpha(qreal alpha)
{
    opacity = std::clamp<qreal>(alpha, 0, 1);
    if (opacity == 1)
        return setGraphicsEffect(nullptr);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (!effect)
        setGraphicsEffect(effect = new QGraphicsOpacityEffect);
    effect->setOpacity(opacity);
}

View::Animations& View::animations()
{
    if (!running)
        running = std::make_unique<Animations>();
    return *running;
}

void View::animateFrame(const Frame& target, Duration duration, Action done)
{
    const auto step = [this, from = frame(), target](qreal progress) {
        setFrame(interpolate(from, target, progress));
    };
    animations().frame.start(duration, {this, step}, std::move(done));
}

void View::animateAlpha(qreal target, Duration duration, Action done)
{
    const auto step = [this, from = opacity, target](qreal progress) {
        setAlpha(std::lerp(from, target, progress));
    };
    animations().alpha.start(duration, {this, step}, std::move(done));
}

void View::setInteractive(bool interactive)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
}

void View::setOnTap(Action action)
{
    onTap = std::move(action);
    setInteractive(true);
}

void View::setOnLongPress(Action action)
{
    onLongPress = std::move(action);
    setInteractive(true);
}

QWidget* View::hitTest(QPointF point)
{
    if (opacity < 0.01)
        return nullptr;
    if (QWidget* hit = hitTestSubviews(*this, point))
        return hit;
    return passesThrough ? nullptr : this;
}

void View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal corner = std::min(radius, std::min(width(), height()) / 2.0);

    if (background.alpha() > 0 && corner > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(rect(), corner, corner);
    } else if (background.alpha() > 0) {
        painter.fillRect(rect(), background);
    }

    painter.save();
    draw(painter);
    painter.restore();

    if (borderWidth > 0 && borderColor.alpha() > 0) {
        const qreal line = std::max(borderWidth, 1 / devicePixelRatioF());
        const qreal inset = line / 2;
        const qreal inner = std::max<qreal>(corner - inset, 0);
        painter.setPen(QPen(borderColor, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), inner, inner);
    }
}
