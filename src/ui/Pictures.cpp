#include "ui/Pictures.h"

#include "platform/controls/TextStyle.h"
#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

#include <QPainter>

using namespace Art;

namespace {

constexpr QColor PlaceholderInk{0xd3, 0xd9, 0xdf};

/// A thin arrowhead that fills its rectangle, which a glyph with its margins would not.
Painted chevron(Size size, const QColor& color, qreal thickness, Qt::ArrowType direction)
{
    return {size, [=](QPainter& painter, const QRectF& rect) {
                const QSizeF proportions = size.scaled(rect.size(), Qt::KeepAspectRatio);
                const qreal inset = thickness / 2;
                const QRectF area = centered(proportions, rect).adjusted(inset, inset, -inset, -inset);
                const qreal tip = direction == Qt::LeftArrow ? area.left() : area.right();
                const qreal tails = area.left() + area.right() - tip;
                painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPolyline(
                    QPolygonF({{tails, area.top()}, {tip, area.center().y()}, {tails, area.bottom()}}));
            }};
}

Painted backArrow(const QColor& color)
{
    return chevron({11, 19}, color, 1.8, Qt::LeftArrow);
}

/// The background of a tab, underlined when it is the current one.
Painted underlinedTab()
{
    return {{80, 40}, [](QPainter& painter, const QRectF& rect) {
                const qreal width = std::min(rect.width(), 64.0);
                paintShape(painter, {rect.center().x() - width / 2, rect.bottom() - 2, width, 2},
                           pill(Theme::Blue));
            }};
}

constexpr Size WordmarkSize(122.5, 31.5);

void paintWordmark(QPainter& painter, const QRectF& rect)
{
    const qreal scale = std::min(rect.width() / WordmarkSize.width(), rect.height() / WordmarkSize.height());
    painter.translate(rect.center());
    painter.scale(scale, scale);
    const QRectF whole = centered(WordmarkSize, {});
    Picture("brand_mark").paint(painter, {whole.left(), -13, 26, 26});
    paintText(painter, whole.adjusted(31, 0, 0, 0), "Quorin健康",
              {.size = Theme::LargeSize, .color = Theme::Blue, .bold = true, .minimumSize = 10});
}

void addBarPictures()
{
    Pictures::add({
        {"back", backArrow(Theme::SecondaryText)},
        {"back_white", backArrow(Qt::white)},
        {"whiteback", backArrow(Qt::white)},
        {"brand_mark", Svg{":/ui/art/brand-mark.svg"}},
        {"home_logo", Painted{WordmarkSize, paintWordmark}},
        {"hot_line", Plain{box(Theme::LightLine), 1}},
        {"line1", Plain{box(Theme::LightLine), 1}},
        {"segmentbg_1", underlinedTab()},
        {"segmentbg_2", underlinedTab()},
        {"searchbarbtn", Icon{"search", Theme::HintText, 22}},
        {"whitesearch", Icon{"search", Qt::white, 24}},
    });
}

void addPlaceholders()
{
    Pictures::add({
        {"emptyViewShow", Svg{":/ui/art/empty.svg"}},
        {"nonetworkprompt", Svg{":/ui/art/no-network.svg"}},
        {"icon_head-portrait", Svg{":/ui/art/avatar.svg"}},
        {"doctor_normal", Svg{":/ui/art/doctor.svg"}},
        {"moren", Icon{"local_hospital", Theme::SoftBlue, 60, box(Theme::PaleBlue, 4)}},
        {"talking_icon_bg", Icon{"tag", Theme::SoftBlue, 60, box(Theme::PaleBlue)}},
        {"scorecardprompt", Icon{"card_giftcard", PlaceholderInk, 80, box(0xf2f4f6), 32}},
        {"uqhomebottom", Icon{"image", PlaceholderInk, {375, 120}, box(0xf2f4f6), 36}},
        {"localImage", Icon{"image", PlaceholderInk, 32}},
        {"original", Plain{box(0xf2f4f6)}},
        {"whitepoint", Plain{box(Qt::white)}},
    });
}

void addControlPictures()
{
    Pictures::add({
        {"hud/error", Icon{"error_outline", Qt::white, 37}},
        {"hud/success", Icon{"check_circle_outline", Qt::white, 37}},
        {"uq_red_close", Icon{"close", Qt::white, 25, circle(Theme::Red).outlined(Qt::white, 1.5)}},
        {"rightarrow", chevron({6, 10}, Theme::IconGrey, 1.2, Qt::RightArrow)},
        {"arrowIcon", chevron({8, 13}, Theme::IconGrey, 1.4, Qt::RightArrow)},
        {"downnavcolorjt", Icon{"expand_more", Theme::Blue, 20}},
        {"upnavcolorjt", Icon{"expand_less", Theme::Blue, 20}},
        {"point_none", Plain{circle(Theme::Unlit), 7}},
        {"point_blue", Plain{circle(Theme::Blue), 7}},
        {"XX", Icon{"cancel", 0xc4c4c8, 17}},
        {"XXclearbg", Icon{"close", Theme::IconGrey, 20, {}, 16}},
        {"clearbtn", Icon{"delete_outline", Theme::HintText, 18}},
        {"ic_menu_delete", Icon{"delete_outline", Theme::SecondaryText, 24}},
        {"userLogin", Plain{box(Theme::Blue, 4), {300, 40}}},
        {"text_bg", Plain{box(Qt::white).outlined(Theme::LightLine, 0.5), {250, 40}}},
        {"v_s1", Words{"V", Qt::white, 9, 14, circle(Theme::Orange).outlined(Qt::white), true}},
        {"v_s2", Words{"V", Qt::white, 9, 14, circle(Theme::Blue).outlined(Qt::white), true}},
        // The marks of a question row.
        {"qapic", Icon{"image", Theme::Blue, 16}},
        {"wd_icon_jifen", Icon{"monetization_on", Theme::Orange, 11}},
        {"wd_icon_lable", Icon{"local_offer", Theme::Placeholder, 13}},
    });
}

void addListPictures()
{
    Pictures::add({
        {"healthlistbg", Words{"健康路上 · 一路相伴", 0xb9c6d1, 16, {165, 26}}},
        {"listicon_arrow", Icon{"arrow_downward", Theme::IconGrey, {13, 12}}},
        {"blueArrow", Icon{"south", 0x8fa3bf, 28}},
        {"fetch_more_arrow", Icon{"arrow_upward", Theme::HintText, 16}},
    });
}

void addGlyphs()
{
    Pictures::add({
        {"U+E600", Icon{.glyph = "chevron_right", .glyphSize = 38}},
        {"U+E606", Icon{"search"}},
        {"U+E60E", Icon{"delete_outline"}},
        {"U+E617", Icon{"place"}},
        {"U+E61A", Icon{.glyph = "expand_more", .glyphSize = 34}},
        {"U+E61F", Icon{"place"}},
        {"U+E624", Icon{"check"}},
        {"U+E628", Icon{.glyph = "close", .glyphSize = 36}},
        {"U+E629", Icon{"ios_share"}},
        {"U+E631", Icon{"refresh"}},
    });
}

} // namespace

void registerUiPictures()
{
    addBarPictures();
    addPlaceholders();
    addControlPictures();
    addListPictures();
    addGlyphs();
}
