#include "tools/ToolsModule.h"

#include "platform/pictures/Pictures.h"
#include "tools/fetal/UQFetalMovementMainVC.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor Pink{0xfe, 0x9b, 0x9b};
constexpr qreal CounterSide = Screen::Width * (211 - 2 * 23) / 375;

/// A tab whose corners are rounded unevenly: a little on the left, more on the right.
void paintScienceTab(QPainter& painter, const QRectF& rect)
{
    constexpr qreal Small = 3;
    constexpr qreal Large = 12;
    const QRectF r = rect.adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath path;
    path.moveTo(r.left() + Small, r.top());
    path.lineTo(r.right() - Large, r.top());
    path.arcTo(r.right() - 2 * Large, r.top(), 2 * Large, 2 * Large, 90, -90);
    path.lineTo(r.right(), r.bottom() - Large);
    path.arcTo(r.right() - 2 * Large, r.bottom() - 2 * Large, 2 * Large, 2 * Large, 0, -90);
    path.lineTo(r.left() + Small, r.bottom());
    path.arcTo(r.left(), r.bottom() - 2 * Small, 2 * Small, 2 * Small, 270, -90);
    path.lineTo(r.left(), r.top() + Small);
    path.arcTo(r.left(), r.top(), 2 * Small, 2 * Small, 180, -90);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::Blue, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

/// A white line around the counting button.
void paintRing(QPainter& painter, const QRectF& rect)
{
    constexpr qreal LineWidth = 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, LineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(rect.adjusted(LineWidth / 2, LineWidth / 2, -LineWidth / 2, -LineWidth / 2));
}

void addPictures()
{
    using namespace Art;
    const Shape entryBacking = circle(Qt::white);
    Pictures::add({
        {"icon_fm_clock", Icon{"alarm", Theme::Blue, 28}},
        {"icon_fm_center_small",
         Icon{"child_care", Qt::white, CounterSide, circle(0xffb4b4).fadingTo(Pink), 72}},
        {"icon_fm_center_big",
         Icon{"child_care", Qt::white, CounterSide, circle(0xff9d9d).fadingTo(0xf77f7f), 88}},
        {"icon_fm_ring", Painted{CounterSide, paintRing}},
        {"icon_fm_prompt", Words{"有胎动就点我", Qt::white, 11, {84, 24}, pill(Pink)}},
        {"icon_fm_light", Icon{"lightbulb_outline", Theme::Orange, 30}},
        {"icon_fm_pregnant_woman", Icon{"pregnant_woman", Theme::Blue, 44, entryBacking, 28}},
        {"icon_fm_popular_science", Icon{"menu_book", Theme::Blue, 44, entryBacking, 26}},
        {"icon_fm_record", Icon{"history", Theme::Blue, 44, entryBacking, 28}},
        {"icon_fm_science", Icon{"child_friendly", Theme::Blue, 64, circle(Theme::PaleBlue), 38}},
        {"fm_science_tab", Painted{{92, 24}, paintScienceTab}},
    });
}

} // namespace

void registerToolsModule()
{
    addPictures();
    routes::add<routes::FetalMovement, UQFetalMovementMainVC>();
}
