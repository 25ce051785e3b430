#include "ui/effects/EffectPictures.h"

#include "platform/controls/TextStyle.h"
#include "platform/pictures/Pictures.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

#include <QPainter>

using namespace Art;

namespace {

/// One half of the card that the notice's strips form in the middle of the screen.
Painted noticeHalf(Qt::Edge side)
{
    return {{320, 117}, [side](QPainter& painter, const QRectF& rect) {
                const QRectF card = rect.adjusted(Screen::Width - rect.width(), 0, 0, 0);
                const qreal half = card.width() / 2;
                painter.setClipRect(side == Qt::LeftEdge ? card.adjusted(0, 0, 1 - half, 0)
                                                         : card.adjusted(half, 0, 0, 0));
                paintShape(painter, card, box(Qt::white, 12));
                paintText(
                    painter, card.adjusted(0, 16, 0, -70), "健康路上 · 一路相伴",
                    {.size = Theme::TitleSize, .color = Theme::Blue, .bold = true, .align = Qt::AlignCenter});
            }};
}

/// One moment of a beating heart, on the lower part of that card.
Painted heartbeat(qreal size)
{
    return {
        {Screen::Width, 160}, [size](QPainter& painter, const QRectF& rect) {
            paintGlyph(painter, centered({size, size}, rect.adjusted(0, 0, 0, -106)), "favorite", Theme::Red);
        }};
}

void paintRoom(QPainter& painter, const QRectF& rect)
{
    paintShape(painter, rect, box(0xd9c7ae, 12));
    paintShape(painter, rect.adjusted(0, 0, 0, -60), box(Theme::PaleBlue, 12));
    painter.fillRect(rect.adjusted(0, 20, 0, -55), Theme::PaleBlue);
}

/// Something on the wall, above something that stands on the floor.
Painted roomPiece(qreal width, const QString& onWall, const QString& onFloor, const QColor& color)
{
    return {{width, 200}, [=](QPainter& painter, const QRectF& rect) {
                const qreal side = rect.width();
                const qreal floor = rect.top() + rect.height() * 0.85;
                const QRectF wall(rect.topLeft(), QSizeF(side, rect.height() / 2));
                paintGlyph(painter, centered(QSizeF(1, 1) * rect.height() * 0.18, wall), onWall,
                           Theme::SoftBlue);
                paintGlyph(painter, {rect.left(), floor - side, side, side}, onFloor, color);
            }};
}

} // namespace

void registerEffectPictures()
{
    Pictures::add({
        {"snow1", Icon{"ac_unit", Qt::white, 16}},
        {"notice/left", noticeHalf(Qt::LeftEdge)},
        {"notice/right", noticeHalf(Qt::RightEdge)},
        {"pp1", heartbeat(36)},
        {"pp2", heartbeat(44)},
        {"pp3", heartbeat(50)},
        {"pp4", heartbeat(44)},
        {"pp5", heartbeat(39)},
        {"notifcetushubg", Painted{200, paintRoom}},
        {"roomleft", roomPiece(60, "window", "chair", Theme::Orange)},
        {"roomright", roomPiece(51, "schedule", "local_florist", Theme::Green)},
        {"roomcenter", roomPiece(89, "wifi", "hotel", Theme::Blue)},
    });
}
