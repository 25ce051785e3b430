#include "ui/controls/ControlPictures.h"

#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

#include <QPainter>

using namespace Art;

namespace {

/// Two dots, one of them lit.
Painted loadingDots(int lit)
{
    return {{8, 4}, [lit](QPainter& painter, const QRectF& rect) {
                for (const int dot : {0, 1})
                    paintShape(painter, {rect.left() + dot * 4.5, rect.top(), 3.5, 3.5},
                               circle(dot == lit ? Theme::Blue : Theme::Line));
            }};
}

void paintDropDownTriangle(QPainter& painter, const QRectF& rect)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::HintText);
    painter.drawPolygon(QPolygonF({rect.topLeft(), rect.topRight(), {rect.center().x(), rect.bottom()}}));
}

/// Titles that scroll beneath it fade out at its left edge.
void paintFilterCover(QPainter& painter, const QRectF& rect)
{
    QLinearGradient fade(rect.topLeft(), rect.topLeft() + QPointF(12, 0));
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, Qt::white);
    painter.fillRect(rect, fade);
    paintGlyph(painter, centered({20, 20}, rect.adjusted(8, 0, 0, 0)), "tune", Theme::SecondaryText);
}

Icon stepperKey(const QString& glyph, const QColor& color)
{
    return {glyph, color, {33, 26}, box(0xf7f7f7), 16};
}

} // namespace

void registerControlPictures()
{
    Pictures::add({
        {"hot_circle1", Plain{circle({255, 255, 255, 128}), 8}},
        {"hot_circle2", Plain{circle(Qt::white), 8}},
        {"point_white", Plain{circle(Qt::white), 7}},
        {"point_gray", Plain{circle(Theme::HintText), 7}},

        {"search_background", Plain{box(0xf0f0f0, 4)}},
        {"search", Icon{"search", Theme::HintText, 20}},
        {"searchwhite", Icon{"search", Qt::white, 22}},
        {"icon_searchgraycolor", Icon{"search", Theme::HintText, 22}},

        {"home_loading1", loadingDots(0)},
        {"home_loading2", loadingDots(1)},
        {"triangle_n", Painted{{8, 4}, paintDropDownTriangle}},
        {"triangle_white_n", Icon{"play_arrow", Qt::white, {5, 8}, {}, 12}},
        {"sshapezxsection", Painted{{54, 44.5}, paintFilterCover}},

        {"btn_subenable", stepperKey("remove", Theme::Placeholder)},
        {"btn_sub", stepperKey("remove", Theme::Text)},
        {"btn_add", stepperKey("add", Theme::Text)},
        {"inputnumberbg", Plain{box(Qt::white)}},
        {"up_arrow", Icon{"vertical_align_top", Qt::white, 46, circle({0, 0, 0, 110})}},
    });
}
