#include "mine/MineModule.h"

#include "mine/about/UQAboutUsController.h"
#include "mine/center/LoginKeeper.h"
#include "mine/center/UQMyCenterController.h"
#include "mine/favourites/ZVFavoriteViewController.h"
#include "mine/feedback/UQMoreQuestionViewController.h"
#include "mine/feedback/ZVproposeViewController.h"
#include "mine/help/UQQuestionListViewController.h"
#include "mine/history/ZVMssageViewController.h"
#include "mine/messages/UQMyMessageVC.h"
#include "mine/notices/UQNotificationListVC.h"
#include "mine/pushed/UQPushNewsListVC.h"
#include "mine/pushsettings/UQPushSetVC.h"
#include "mine/settings/UQSetVC.h"
#include "platform/pictures/Pictures.h"
#include "routes/MineRoutes.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

using namespace Art;

/// A white glyph on a tile of the colour.
Icon tile(const QString& glyph, const QColor& color, qreal side)
{
    return {glyph, Qt::white, side, box(color.lighter(115), side / 4).fadingTo(color), side * 0.64};
}

/// How to let the application notify, for a system that does not allow it.
void notificationGuide(QPainter& painter, const QRectF& rect)
{
    paintShape(painter, rect, box(Qt::white));
    const qreal side = 44;
    paintGlyph(painter, {rect.center().x() - side / 2, rect.top() + 20, side, side}, "notifications_off",
               Theme::Orange);
    painter.setPen(Theme::Text);
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRectF(rect.left(), rect.top() + 74, rect.width(), 24), Qt::AlignCenter,
                     "通知已关闭，您将收不到推送消息");
    painter.setPen(Theme::HintText);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRectF(rect.left(), rect.top() + 102, rect.width(), 36), Qt::AlignCenter,
                     "请在系统设置中找到“Quorin健康”，\n打开“允许通知”");
}

/// The code to scan for the application's download page: a fixed pattern of our own.
void shareCode(QPainter& painter, const QRectF& rect)
{
    paintShape(painter, rect, box(Qt::white).outlined(Theme::LightLine, 0.5));
    constexpr int Cells = 21;
    const qreal cell = (rect.width() - 12) / Cells;
    const QPointF origin = rect.topLeft() + QPointF(6, 6);
    const auto finder = [&](int column, int row) {
        return (column < 7 && row < 7) || (column >= Cells - 7 && row < 7)
               || (column < 7 && row >= Cells - 7);
    };
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; ++column) {
            bool dark = false;
            if (finder(column, row)) {
                const int c = column % (Cells - 7) % 7, r = row % (Cells - 7) % 7;
                const int ring = std::min({c, r, 6 - c, 6 - r});
                dark = ring != 1;
            } else {
                dark = ((row * 7 + column * 13 + row * column) % 5) < 2;
            }
            if (dark)
                painter.fillRect(QRectF(origin.x() + column * cell, origin.y() + row * cell, cell, cell),
                                 Theme::Text);
        }
}

void addPictures()
{
    Pictures::add({
        {"toux", Svg{":/ui/art/avatar.svg"}},
        {"icon_default", Icon{"chat_bubble", Theme::SoftBlue, 48, circle(Theme::PaleBlue)}},
        {"center_settings", Icon{"settings", Qt::white, 22}},
        {"center_points", Icon{"stars", Qt::white, 22}},
        {"center_cards", Icon{"confirmation_number", Qt::white, 22}},
        {"center_health", Icon{"favorite", Qt::white, 22}},

        {"wodeshoucang_n", tile("star", 0xffb020, 28)},
        {"mySubcribe", tile("event_available", Theme::Blue, 28)},
        {"wodefuwu", tile("medical_services", Theme::Green, 28)},
        {"icon_mall", tile("redeem", Theme::Red, 28)},
        {"jfjl", tile("savings", Theme::Orange, 28)},
        {"wodedingdan", tile("receipt_long", 0x7d7be8, 28)},
        {"Centerjy", tile("rate_review", 0x26b9c4, 28)},

        {"modifyPass", tile("lock", Theme::Blue, 22)},
        {"pushseticon", tile("notifications", Theme::Red, 22)},
        {"guliwomen", tile("thumb_up", Theme::Orange, 22)},
        {"clearcache", tile("cleaning_services", Theme::Green, 22)},
        {"guanyuwomen", tile("info", 0x7d7be8, 22)},

        {"movieAndNovel", Icon{"bookmarks", Theme::SoftBlue, 100, circle(Theme::PaleBlue), 56}},
        {"dialogbox", Plain{box(Qt::white, 8).outlined(Theme::LightLine, 0.5), 24}},
        {"mssageNoReadfalg", Plain{circle(0xe50112), 6}},
        {"center_left", Icon{"chevron_left", Theme::Blue, {12, 20}, {}, 26}},
        {"center_rigth", Icon{"chevron_right", Theme::Blue, {12, 20}, {}, 26}},
        {"jyfk_zxkf_icon", tile("support_agent", Theme::Blue, 32)},
        {"jyfk_kfdh_icon", tile("call", Theme::Green, 32)},
        {"zxkf_yjt_icon", Icon{"chevron_right", Theme::IconGrey, {7, 13}, {}, 16}},
        {"medicine", tile("folder_shared", Theme::Green, 28)},
        {"myhealthreport", tile("description", Theme::Blue, 28)},
        {"myhospitalizedreport", tile("receipt_long", Theme::Orange, 28)},
        {"aboutParnter",
         Words{"合作伙伴：湖滨医院 · 健康云", Theme::SecondaryText, 12, {216, 30}, box(Theme::PaleBlue, 4)}},
        {"aboutShareCode", Painted{{127, 127}, shareCode}},
        {"iOS8newMessageRemind", Painted{{375, 153}, notificationGuide}},
    });
}

} // namespace

void registerMineModule()
{
    addPictures();
    routes::add<routes::MyCenter, UQMyCenterController>();
    routes::add<routes::Settings, UQSetVC>();
    routes::add<routes::MessagesTab, UQMyMessageVC>();
    routes::add<routes::Favourites, ZVFavoriteViewController>();
    routes::add<routes::Notices, UQNotificationListVC>();
    routes::add<routes::PushedNews, UQPushNewsListVC>();
    routes::add<routes::PushedOffers, UQPushGoodsVC>();
    routes::add<routes::PushSettings, UQPushSetVC>();
    routes::add<routes::PushHistory, ZVMssageViewController>();
    routes::add<routes::MyServices, UQMyServiceController>();
    routes::add<routes::AboutUs, UQAboutUsController>();
    routes::add<routes::ServiceCentre, ZVserviceCnterViewController>();
    routes::add<routes::Feedback, ZVproposeViewController>();
    routes::add<routes::HelpQuestions, UQQuestionListViewController>();
    routes::add<routes::HelpAnswer, UQAnswerQuestionViewController>();
    routes::add<routes::HelpReport, UQMoreQuestionViewController>();
    // These serve the rest of the application before any page of this module is opened.
    shared<LoginKeeper>();
}
