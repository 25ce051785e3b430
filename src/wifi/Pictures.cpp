#include "wifi/Pictures.h"

#include "platform/controls/TextStyle.h"
#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

#include <QPainter>

using namespace Art;

namespace {

/// A phone on its way to some network, or cut off from it.
Painted connection(const QString& glyph, const QColor& color, const QString& linkGlyph)
{
    return {{212, 106}, [=](QPainter& painter, const QRectF& rect) {
                painter.translate(rect.topLeft());
                painter.scale(rect.width() / 212, rect.height() / 106);
                QColor pale = color;
                pale.setAlpha(36);
                paintShape(painter, {6, 21, 64, 64}, circle(Theme::PaleBlue));
                paintGlyph(painter, {19, 34, 38, 38}, "smartphone", Theme::Blue);
                for (const qreal x : {76, 85, 117})
                    paintShape(painter, {x, 51, 4, 4}, circle(Theme::Placeholder));
                paintGlyph(painter, {94, 44, 18, 18}, linkGlyph, color);
                paintShape(painter, {126, 11, 84, 84}, circle(pale));
                paintShape(painter, {137, 22, 62, 62}, circle(color.lighter(118)).fadingTo(color));
                paintGlyph(painter, {151, 36, 34, 34}, glyph, Qt::white);
            }};
}

struct Step {
    QString glyph;
    QColor color;
    QString title;
    QString text;
};

void paintStep(QPainter& painter, const QRectF& card, int number, const Step& step)
{
    paintShape(painter, card, box(Qt::white, 10).outlined(0xedf0f4));
    const QRectF badge(card.left() + 18, card.center().y() - 28, 56, 56);
    paintShape(painter, badge, circle(step.color.lighter(118)).fadingTo(step.color));
    paintGlyph(painter, badge.adjusted(13, 13, -13, -13), step.glyph, Qt::white);

    const QRectF words = card.adjusted(90, 18, -16, -8);
    paintText(painter, words, QString("%1. %2").arg(number).arg(step.title),
              {.size = Theme::HeadingSize, .bold = true, .align = Qt::AlignLeft | Qt::AlignTop});
    paintText(painter, words.adjusted(0, 28, 0, 0), step.text,
              {.size = Theme::FootnoteSize,
               .color = Theme::SecondaryText,
               .align = Qt::AlignLeft | Qt::AlignTop,
               .lines = 0,
               .lineSpacing = 4});
}

/// Numbered cards, one below the other.
Painted steps(const QList<Step>& list)
{
    QStringList titles;
    for (const Step& step : list)
        titles << step.title;
    const auto paint = [list](QPainter& painter, const QRectF& rect) {
        constexpr qreal Gap = 15;
        const qreal pitch = (rect.height() - Gap) / qreal(list.size());
        for (int i = 0; i < list.size(); ++i)
            paintStep(painter,
                      {rect.left() + Gap, rect.top() + Gap + i * pitch, rect.width() - 2 * Gap, pitch - Gap},
                      i + 1, list[i]);
    };
    return {{375, 504}, paint, titles.join(' ')};
}

Painted connectionSteps()
{
    return steps({
        {"settings", 0x7d8fa8, "打开无线局域网", "进入手机的“设置”，找到“无线局域网”并打开开关。"},
        {"wifi", Theme::Blue, "选择医院的Wi-Fi", "在列表中选择以“Quorin”开头的网络，无需输入密码。"},
        {"verified_user", Theme::Green, "回到Quorin健康", "按首页的提示完成登录认证，即可免费上网。"},
        {"autorenew", Theme::Orange, "仍然无法连接？",
         "请关闭无线局域网后重新打开，或换到信号更好的位置再试。"},
    });
}

Painted onlineSteps()
{
    return steps({
        {"wifi", Theme::Blue, "连接医院Wi-Fi", "在合作医院内，连接以“Quorin”开头的无线网络。"},
        {"how_to_reg", Theme::Green, "登录后免费上网", "打开Quorin健康，用手机号登录，即完成实名认证。"},
        {"card_giftcard", Theme::Orange, "用积分兑换加速卡",
         "签到、完成健康任务都能赚积分，积分可兑换加速卡。"},
        {"bolt", 0x8e6fe8, "使用加速卡", "在院内使用加速卡，看视频、视频通话都更流畅。"},
    });
}

} // namespace

void registerWifiPictures()
{
    Pictures::add({
        {"accelerate", Icon{"bolt", Qt::white, 15}},
        {"grayflash", Icon{"bolt", Theme::HintText, 15}},
        {"gradesigh", Icon{"error", Theme::Orange, 15}},
        {"background_the_network", connection("signal_cellular_alt", Theme::Green, "check")},
        {"background_the_othernetwork", connection("wifi", Theme::Blue, "check")},
        {"background_no_network", connection("wifi_off", 0xa3aebb, "close")},
        {"step", connectionSteps()},
        {"online_steps", onlineSteps()},
        {"speed_up_outside", Svg{":/wifi/art/hospital-wifi.svg"}},
        {"service_new_mark", Words{"NEW", Qt::white, 9, {30, 15}, pill(Theme::Red), true}},
        {"icon_cp", Svg{":/wifi/art/computer.svg"}},
        {"flash", Icon{"flash_off", Qt::white, 24}},
        {"flash_on", Icon{"flash_on", Theme::Yellow, 24}},
        {"invitePhone", Icon{"smartphone", Theme::HintText, 18}},
        {"icon_j", Icon{"remove_circle", Theme::Red, 18}},
    });
}
