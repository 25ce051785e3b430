#include "tools/ToolsModule.h"

#include "platform/pictures/Pictures.h"
#include "tools/bmi/UQToolBMIViewController.h"
#include "tools/discover/UQFindHealthVC.h"
#include "tools/discover/UQHealthTestVC.h"
#include "tools/eating/UQEatHealthyVC.h"
#include "tools/fetal/UQFetalMovementMainVC.h"
#include "tools/fetal/UnsentFetalRecords.h"
#include "tools/pedometer/PedometerController.h"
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

/// The ground of the shared step card; the count goes in its white panel.
void paintShareCard(QPainter& painter, const QRectF& rect)
{
    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    sky.setColorAt(0, QColor(0x5c, 0xb8, 0xf0));
    sky.setColorAt(1, Theme::Blue);
    painter.fillRect(rect, sky);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = rect.width() / 375;
    const QRectF panel(rect.left() + 47 * scale, rect.top() + 170 * scale, 281 * scale, 170 * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(panel, 12 * scale, 12 * scale);
    QFont font = painter.font();
    font.setPixelSize(int(16 * scale));
    painter.setFont(font);
    painter.setPen(Theme::SecondaryText);
    painter.drawText(QRectF(panel.left(), panel.top() + 30 * scale, panel.width(), 24 * scale),
                     Qt::AlignCenter, "我今天走了");
    painter.drawText(QRectF(panel.left(), panel.bottom() - 50 * scale, panel.width(), 24 * scale),
                     Qt::AlignCenter, "每天运动，健康生活");
    Art::paintGlyph(painter,
                    QRectF(rect.center().x() - 60 * scale, rect.top() + 40 * scale, 120 * scale, 120 * scale),
                    "directions_run", Qt::white);
    font.setPixelSize(int(20 * scale));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(rect.left(), rect.bottom() - 120 * scale, rect.width(), 30 * scale),
                     Qt::AlignCenter, "Quorin健康 · 天天运动");
}

/// A figure whose build follows the level: 0 thin to 4 very heavy.
Art::Painted bodyFigure(int level)
{
    return {{120, 291}, [level](QPainter& painter, const QRectF& rect) {
                constexpr QColor Skin{0xbf, 0xe3, 0xf8};
                constexpr QColor Shade{0x9b, 0xd2, 0xf2};
                const qreal s = rect.width() / 120;
                const qreal girth = 1 + 0.18 * (level - 1);
                const qreal cx = rect.center().x();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(Skin);
                painter.drawEllipse(QPointF(cx, rect.top() + 28 * s), 20 * s, 22 * s);
                const qreal torso = 34 * s * girth;
                painter.drawRoundedRect(QRectF(cx - torso, rect.top() + 56 * s, 2 * torso, 110 * s), 18 * s,
                                        18 * s);
                painter.setPen(QPen(Skin, 13 * s * std::sqrt(girth), Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPointF(cx - torso - 2 * s, rect.top() + 70 * s),
                                 QPointF(cx - torso - 12 * s, rect.top() + 160 * s));
                painter.drawLine(QPointF(cx + torso + 2 * s, rect.top() + 70 * s),
                                 QPointF(cx + torso + 12 * s, rect.top() + 160 * s));
                painter.setPen(QPen(Skin, 18 * s * std::sqrt(girth), Qt::SolidLine, Qt::RoundCap));
                const qreal hip = 14 * s * girth;
                painter.drawLine(QPointF(cx - hip, rect.top() + 160 * s),
                                 QPointF(cx - hip - 2 * s, rect.bottom() - 12 * s));
                painter.drawLine(QPointF(cx + hip, rect.top() + 160 * s),
                                 QPointF(cx + hip + 2 * s, rect.bottom() - 12 * s));
                painter.setPen(Qt::NoPen);
                painter.setBrush(Shade);
                painter.drawRoundedRect(QRectF(cx - torso, rect.top() + 140 * s, 2 * torso, 26 * s), 10 * s,
                                        10 * s);
            }};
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
        {"ren", Icon{"directions_run", Theme::Blue, {195, 293}, {}, 190}},
        {"icon_pedmeter_fenxiang", Icon{"share", Theme::Blue, {20, 25}, {}, 20}},
        {"sharerunoriginal", Painted{{375, 574}, paintShareCard}},
        {"placeholdercircle", Icon{"favorite", Theme::Placeholder, 40, circle(Theme::GroupedBackground), 20}},
        {"icon_to_complete",
         Words{"去完成", Theme::Blue, 12, {52, 24}, pill(Qt::white).outlined(Theme::Blue)}},
        {"icon_has_been_completed", Words{"已完成", Theme::HintText, 12, {52, 24}, pill(Theme::Background)}},
        {"healthtaskbg", Plain{box(0x4fb3ee).fadingTo(Theme::Blue), {375, 180}}},
        {"icon_bmi_level_0", bodyFigure(0)},
        {"icon_bmi_level_1", bodyFigure(1)},
        {"icon_bmi_level_2", bodyFigure(2)},
        {"icon_bmi_level_3", bodyFigure(3)},
        {"icon_bmi_level_4", bodyFigure(4)},
    });
}

} // namespace

void registerToolsModule()
{
    addPictures();
    routes::add<routes::FetalMovement, UQFetalMovementMainVC>();
    routes::add<routes::Pedometer, PedometerController>();
    routes::add<routes::Bmi, UQToolBMIViewController>();
    routes::add<routes::HealthTests, UQHealthTestVC>();
    routes::add<routes::FindHealth, UQFindHealthVC>();
    routes::add<routes::HealthyEating, UQEatHealthyVC>();
    routes::add<routes::HealthyEatingColumn, UQEatHealthyItemVC>();
    UnsentFetalRecords::sendWhenPossible();
}
