#include "ui/scanner/Viewfinder.h"

#include "platform/controls/Alert.h"
#include "platform/device/Camera.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal FrameWidth = 4;
constexpr qreal CornerLength = 20;
constexpr qreal TrailHeight = 63;

} // namespace

Viewfinder::Viewfinder(const Frame& frame, const Frame& window, Duration pass, qreal dimming)
    : View(frame), opening(window), pass(pass), dimming(dimming)
{
}

void Viewfinder::startScan()
{
    scanning = true;
    began = Clock::uptime();
    followVisibility();
}

void Viewfinder::stopScan()
{
    scanning = false;
    frames.stop();
    update();
}

void Viewfinder::followVisibility()
{
    if (scanning && isVisible())
        frames.repeat(2 * Animation::FrameInterval, {this, [this] { update(opening.toAlignedRect()); }});
}

void Viewfinder::draw(QPainter& painter)
{
    QPainterPath surround;
    surround.addRect(bounds());
    surround.addRect(opening.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
    painter.fillPath(surround, QColor::fromRgbF(0, 0, 0, float(dimming)));
    drawFrame(painter);
    if (scanning)
        drawLine(painter);
}

void Viewfinder::drawFrame(QPainter& painter) const
{
    painter.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(opening.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));

    const QRectF edge = opening.adjusted(FrameWidth / 2, FrameWidth / 2, -FrameWidth / 2, -FrameWidth / 2);
    painter.setPen(QPen(Theme::Blue, FrameWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPointF corner : {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()}) {
        const QPointF inwards = edge.center() - corner;
        painter.drawPolyline(QPolygonF({corner + QPointF(std::copysign(CornerLength, inwards.x()), 0), corner,
                                        corner + QPointF(0, std::copysign(CornerLength, inwards.y()))}));
    }
}

void Viewfinder::drawLine(QPainter& painter) const
{
    const QRectF inside = opening.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const qreal progress = qreal(((Clock::uptime() - began) % pass).count()) / qreal(pass.count());
    const qreal y = inside.top() + inside.height() * progress;

    QLinearGradient trail(0, y - TrailHeight, 0, y);
    QColor glow = Theme::Blue;
    glow.setAlpha(0);
    trail.setColorAt(0, glow);
    glow.setAlpha(110);
    trail.setColorAt(1, glow);
    painter.fillRect(QRectF(inside.left(), y - TrailHeight, inside.width(), TrailHeight) & inside, trail);
    painter.fillRect(QRectF(inside.left(), y - 2, inside.width(), 2) & inside, Theme::Blue.lighter(120));
}

bool checkAVAuthorizationStatus()
{
    if (Device::cameraAllowed())
        return true;
    showAlert("无法访问相机", "请在iPhone的“设置-隐私-相机中允许访问相机”");
    return false;
}
