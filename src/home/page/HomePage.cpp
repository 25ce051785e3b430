#include "home/page/HomePage.h"

#include "home/page/ZVHomeViewController.h"
#include "platform/controls/TextStyle.h"
#include "platform/pictures/Pictures.h"
#include "routes/HomeRoutes.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

/// White words on a blue bubble, from which a dotted line leads to `tip`.
Art::Painted hint(const QString& words, Art::Size size, const QRectF& bubble, std::optional<QPointF> tip = {})
{
    const auto paint = [=](QPainter& painter, const QRectF& rect) {
        painter.translate(rect.topLeft());
        painter.scale(rect.width() / size.width(), rect.height() / size.height());
        if (tip) {
            painter.setPen(QPen(Qt::white, 2, Qt::DotLine, Qt::RoundCap));
            painter.drawLine(*tip, QPointF(std::clamp(tip->x(), bubble.left() + 30, bubble.right() - 30),
                                           bubble.center().y()));
            Art::paintShape(painter, {*tip - QPointF(4, 4), QSizeF(8, 8)}, Art::circle(Qt::white));
        }
        Art::paintShape(painter, bubble, Art::box(0x4fb6f5, 12).fadingTo(0x2a86e8).outlined(Qt::white));
        paintText(painter, bubble, words,
                  {.size = Theme::BodySize,
                   .color = Qt::white,
                   .bold = true,
                   .align = Qt::AlignHCenter,
                   .lines = 2,
                   .lineSpacing = 3});
    };
    return {size, paint, words};
}

void addPictures()
{
    using namespace Art;
    Pictures::add({
        {"icon_home_profile_while", Icon{"person_outline", Qt::white, 25}},
        {"home_wifi_icon", Icon{"wifi", Qt::white, 20}},
        {"homeheadxx", Icon{"close", 0xb39b45, 16}},
        {"icon_x", Icon{"close", Theme::HintText, 17}},
        {"U+E684", Icon{"swap_horiz"}},
        {"moredianwo", hint("点我\n上网", {69, 71}, {4, 20, 61, 50}, QPointF(8, 5))},
        {"img_home_guide_1", hint("个人中心搬到这里啦", {238, 68}, {24, 26, 170, 40}, QPointF(5, 5))},
        {"img_home_guide_2", hint("更多实用功能\n都在这里", {150, 106}, {10, 1, 130, 60})},
        {"img_home_guide_3", hint("挂号和提醒\n消息在这里", {111, 132}, {1, 20, 104, 60}, QPointF(105, 126))},
        {"img_home_guide_4", hint("来福利社\n赚积分换好礼", {108, 132}, {1, 20, 104, 60}, QPointF(102, 126))},
    });
}

} // namespace

void registerHomePage()
{
    addPictures();
    routes::add<routes::HomeTab, ZVHomeViewController>();
}
