#include "platform/controls/Switch.h"

#include "platform/pictures/Pictures.h"

#include <QPainter>

Switch::Switch(const Frame& frame, const QString& accessibleName, bool on)
    : View(frame.isEmpty() ? Frame(frame.topLeft(), StandardSize) : frame)
{
    setAccessibleName(accessibleName);
    setOn(on);
}

void Switch::setOn(bool isOn, bool animated)
{
    on = isOn;
    setAccessibleDescription(on ? "已打开" : "已关闭");
    const qreal target = on ? 1 : 0;
    slide.stop();
    if (animated)
        slide.start(200ms, {this, [=, this, from = knob](qreal t) { moveKnob(std::lerp(from, target, t)); }});
    else
        moveKnob(target);
}

void Switch::setOnColor(const QColor& color)
{
    onColor = color;
    update();
}

void Switch::tapped(QPointF)
{
    setOn(!on, true);
    onChange(on);
}

void Switch::dragEnded(const Drag& drag)
{
    if ((drag.translation().x() > 0) != on)
        tapped({});
}

void Switch::moveKnob(qreal position)
{
    knob = position;
    update();
}

void Switch::draw(QPainter& painter)
{
    const QRectF track =
        centered(StandardSize.scaled(StandardSize.boundedTo(size()), Qt::KeepAspectRatio), rect());
    QColor tint = onColor;
    tint.setAlphaF(float(knob));
    painter.setOpacity(isEnabled() ? 1 : 0.5);
    Art::paintShape(painter, track, Art::pill(0xe5e5ea));
    Art::paintShape(painter, track, Art::pill(tint));

    const qreal side = track.height() - 4;
    const QRectF disc(track.left() + 2 + knob * (track.width() - track.height()), track.top() + 2, side,
                      side);
    Art::paintShape(painter, disc.adjusted(-0.5, 0.5, 0.5, 1.5), Art::circle(QColor(0, 0, 0, 28)));
    Art::paintShape(painter, disc, Art::circle(Qt::white));
}
