#include "app/Pictures.h"

#include "platform/controls/TextStyle.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/Pictures.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

#include <QPainter>

using namespace Art;

namespace {

void addTabPictures(const QString& normal, const QString& active, const QString& glyph)
{
    constexpr Size TabIconSize(23, 22.5);
    Pictures::add({
        {normal, Icon{glyph, 0xa9adb3, TabIconSize, {}, 25}},
        {active, Icon{glyph, Theme::Blue, TabIconSize, {}, 25}},
    });
}

/// A full-screen picture: a heading and a line of text over an illustration.
struct Poster {
    QString scene;
    QColor wash;
    QColor accent;
    QString heading;
    QString line;
};

const Poster WifiPoster{"scene_wifi", 0xe3f3fd, 0x2389d6, "医院免费WiFi", "一键连接，候诊时光不再漫长"};
const Poster BookingPoster{"scene_booking", 0xe2f8ef, 0x1fa37f, "预约挂号不排队",
                           "选医院、挑医生，动动手指就好"};
const Poster RemindersPoster{"scene_reminders", 0xfff3df, 0xf5822f, "按时用药有提醒",
                             "每一次服药，都替你记在心上"};
const Poster CommunityPoster{"scene_community", 0xffecee, 0xf0566b, "健康路上有人陪",
                             "病友交流、健康资讯，还有积分好礼"};
const Poster LaunchPoster{"scene_launch", 0xe3f3fd, 0x2389d6, "让就医更简单",
                          "上网 · 挂号 · 用药提醒 · 健康圈"};

constexpr Size ScreenSize(Screen::Width, Screen::Height);
constexpr Size BannerSize(Screen::Width, 88);

void fitTo(QPainter& painter, const QRectF& rect, QSizeF designSize)
{
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / designSize.width(), rect.height() / designSize.height());
}

void paintPoster(QPainter& painter, const Poster& poster)
{
    QLinearGradient wash(0, 0, 0, 420);
    wash.setColorAt(0, poster.wash);
    wash.setColorAt(1, Qt::white);
    painter.fillRect(Screen::Bounds, wash);

    paintText(painter, {0, 72, Screen::Width, 42}, poster.heading,
              {.size = 30, .color = poster.accent, .bold = true, .align = Qt::AlignHCenter});
    paintText(painter, {0, 122, Screen::Width, 24}, poster.line,
              {.size = Theme::HeadingSize, .color = 0x6b7785, .align = Qt::AlignHCenter});
    Picture(poster.scene).paint(painter, {0, 172, Screen::Width, 340});
}

/// `finish` adds to the poster, in the screen's coordinates.
Painted posterPicture(const Poster& poster, std::function<void(QPainter&)> finish = {})
{
    const auto paint = [=](QPainter& painter, const QRectF& rect) {
        fitTo(painter, rect, ScreenSize);
        paintPoster(painter, poster);
        if (finish)
            finish(painter);
    };
    return {ScreenSize, paint, poster.heading};
}

/// The swipe guide's button is invisible: this is its face.
void paintEnterButton(QPainter& painter)
{
    const QRectF face((Screen::Width - 140) / 2, Screen::Height - 95, 140, 45);
    paintShape(painter, face, pill(Theme::Blue));
    paintText(painter, face, "立即体验",
              {.size = Theme::TitleSize, .color = Qt::white, .align = Qt::AlignHCenter});
}

void paintLaunchBanner(QPainter& painter, const QRectF& rect)
{
    fitTo(painter, rect, BannerSize);
    painter.fillRect(QRectF({}, BannerSize), Qt::white);
    Picture("brand_mark").paint(painter, {100, 22, 44, 44});
    paintText(painter, {154, 20, 200, 28}, "Quorin健康", {.size = 22, .color = Theme::Blue, .bold = true});
    paintText(painter, {155, 49, 200, 16}, "健康路上 · 一路相伴", {.size = 12.5, .color = Theme::HintText});
}

void addPosters()
{
    Pictures::add({
        {"scene_wifi", Svg{":/app/art/guide-wifi.svg"}},
        {"scene_booking", Svg{":/app/art/guide-booking.svg"}},
        {"scene_reminders", Svg{":/app/art/guide-reminders.svg"}},
        {"scene_community", Svg{":/app/art/guide-community.svg"}},
        {"scene_launch", Svg{":/app/art/launch.svg"}},
        {"launch", posterPicture(LaunchPoster)},
        {"lodingbannerbottom", Painted{BannerSize, paintLaunchBanner, "Quorin健康"}},
        {"guide1", posterPicture(WifiPoster)},
        {"guide2", posterPicture(BookingPoster)},
        {"guide3", posterPicture(RemindersPoster)},
        {"guide4", posterPicture(CommunityPoster)},
        {"guide_iPhone_4_one", posterPicture(WifiPoster)},
        {"guide_iPhone_4_two", posterPicture(BookingPoster)},
        {"guide_iPhone_4_three", posterPicture(CommunityPoster, paintEnterButton)},
    });
}

} // namespace

void registerAppPictures()
{
    addPosters();
    Pictures::add({{"qipao", Icon{"textsms", Theme::Blue, {18.5, 20}, {}, 14}}});

    addTabPictures("botton_logo", "botton_logo_blue", "home");
    addTabPictures("botton_health", "botton_health_blue", "supervised_user_circle");
    addTabPictures("icon_tabbar_message_normal", "icon_tabbar_message_selected", "textsms");
    addTabPictures("icon_tabbar_fulishe_normal", "icon_tabbar_fulishe_selected", "redeem");
    addTabPictures("icon_tabbar_news_normal", "icon_tabbar_news_selected", "article");
}
