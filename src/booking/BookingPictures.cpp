#include "booking/BookingPictures.h"

#include "platform/controls/TextStyle.h"
#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

#include <QPainter>

using namespace Art;

namespace {

constexpr QColor Muted{0xb4, 0xba, 0xc1};

Words availability(const QString& text, const QColor& color)
{
    return {text, Qt::white, 10, {40, 18}, pill(color)};
}

Words status(const QString& text, const QColor& color)
{
    return {text, Qt::white, 11, {65, 19}, box(color, 4)};
}

Words rowButton(const QString& text)
{
    return {text, Theme::Blue, 12, {72, 25}, pill(Qt::white).outlined(Theme::Blue)};
}

void paintNotch(QPainter& painter, const QRectF& rect)
{
    painter.setPen(Theme::LightLine);
    painter.setBrush(Qt::white);
    painter.drawPolyline(
        QPolygonF({rect.bottomLeft(), {rect.center().x(), rect.top() + 1}, rect.bottomRight()}));
}

Painted cancelQuestion()
{
    const QString question = "确定要取消本次预约吗？";
    return {{237, 164},
            [question](QPainter& painter, const QRectF& rect) {
                const QRectF sign = centered({44, 44}, {rect.left(), rect.top() + 20, rect.width(), 44});
                paintShape(painter, sign, circle(0xfff1e0));
                paintGlyph(painter, sign.adjusted(9, 9, -9, -9), "event_busy", Theme::Orange);
                paintText(painter, {rect.left(), sign.bottom() + 12, rect.width(), 24}, question,
                          {.size = Theme::LeadSize, .align = Qt::AlignCenter});
            },
            question};
}

void addHospitalPictures()
{
    Pictures::add({
        {"triangle", Icon{"arrow_drop_down", Theme::SecondaryText, {10, 6}, {}, 20}},
        {"icon_search", Icon{"search", Theme::SecondaryText, 22}},
        {"recordbtn", Icon{"domain", Theme::SecondaryText, 22}},
        {"logo_duv", Icon{"local_hospital", Theme::Blue, 35, box(Theme::PaleBlue, 4)}},
        {"select_n", Icon{"check", Theme::Blue, 18}},
        {"lable_grey_n", Plain{box(0xf0f0f0, 4)}},
        {"lable_biue_n", Plain{box(Theme::Blue, 4)}},
    });
}

void addDoctorPictures()
{
    Pictures::add({
        {"jiantou", Icon{"play_arrow", Theme::Blue, 12, {}, 16}},
        {"enptyBills", Icon{"domain_disabled", 0x8cc5ec, 100, circle(Theme::PaleBlue)}},
        {"zhuangtai_1", availability("可预约", Theme::Green)},
        {"zhuangtai_2", availability("已停诊", Muted)},
        {"zhuangtai_3", availability("已约满", Theme::Orange)},
        {"zhuangtai_4", availability("未排班", Muted)},
        {"yygh_jiantou", Painted{{10, 6}, paintNotch}},
        {"sc", Icon{"workspace_premium", Theme::Orange, 15}},
        {"js", Icon{"badge", Theme::Blue, 15}},
        {"smile",
         Icon{"sentiment_very_satisfied", Qt::white, 50, circle(Theme::Yellow).fadingTo(Theme::Orange), 36}},
        {"pencil", Icon{"edit", Muted, 25, {}, 18}},
        {"choose2", Icon{"radio_button_unchecked", Theme::Placeholder, 22}},
        {"choosen2", Icon{"check_circle", Theme::Blue, 22}},
        {"reviewStar", Icon{"star", 0xffb52e, {16, 12}, {}, 14}},
        {"reviewStarDis", Icon{"star", Theme::Unlit, {16, 12}, {}, 14}},
    });
}

void addReservationPictures()
{
    Pictures::add({
        {"yycg_1", Icon{"check", Qt::white, 28, circle(Theme::Green), 20}},
        {"yyzhong_1", Icon{"hourglass_top", Qt::white, 28, circle(Theme::Orange), 18}},
        {"yysb_1", Icon{"close", Qt::white, 28, circle(Theme::Red), 20}},
        {"yyxqzt_1", status("待就诊", Theme::Blue)},
        {"yyxqzt_2", status("已就诊", Theme::Green)},
        {"yyxqzt_3", status("已取消", Muted)},
        {"yyxqzt_4", status("已过期", Muted)},
        {"yyxqzt_5", status("已停诊", Theme::Red)},
        {"yyxqzt_6", status("预约成功", Theme::Blue)},
        {"yyxqzt_7", status("取消中", Theme::Orange)},
        {"yyxqzt_8", status("处理中", Theme::Orange)},
        {"yyxqzt_9", status("预约中", Theme::Orange)},
        {"yyxqzt_10", status("预约失败", Theme::Red)},
        {"hasnewdataprompt", Plain{circle(Theme::Red), 6}},
        {"shareExp", rowButton("评价医生")},
        {"reviewHos", rowButton("点评医院")},
        {"appointmentRegister", Icon{"event_note", 0x8cc5ec, 100, circle(Theme::PaleBlue)}},
        {"bookalert", cancelQuestion()},
    });
}

} // namespace

void registerBookingPictures()
{
    addHospitalPictures();
    addDoctorPictures();
    addReservationPictures();
}
