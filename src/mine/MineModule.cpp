#include "mine/MineModule.h"

#include "mine/center/LoginKeeper.h"
#include "mine/center/UQMyCenterController.h"
#include "mine/messages/UQMyMessageVC.h"
#include "mine/push/UQRemoteNotificationManager.h"
#include "mine/settings/UQSetVC.h"
#include "platform/pictures/Pictures.h"
#include "routes/MineRoutes.h"
#include "ui/Theme.h"

namespace {

using namespace Art;

/// A white glyph on a tile of the colour.
Icon tile(const QString& glyph, const QColor& color, qreal side)
{
    return {glyph, Qt::white, side, box(color.lighter(115), side / 4).fadingTo(color), side * 0.64};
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
    });
}

} // namespace

void registerMineModule()
{
    addPictures();
    routes::add<routes::MyCenter, UQMyCenterController>();
    routes::add<routes::Settings, UQSetVC>();
    routes::add<routes::MessagesTab, UQMyMessageVC>();
    // These serve the rest of the application before any page of this module is opened.
    shared<LoginKeeper>();
    shared<UQRemoteNotificationManager>();
}
