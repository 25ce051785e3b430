#include "share/ShareModule.h"

#include "platform/pictures/Pictures.h"
#include "routes/ShareRoutes.h"
#include "share/Sharing.h"
#include "share/ZVShareViewController.h"

using namespace Art;

namespace {

constexpr QColor ChatGreen{0x3c, 0xc4, 0x51};
constexpr QColor TimelineGreen{0x7c, 0xc8, 0x3b};

/// The thumbnail of a link that has no picture of its own.
Svg appIcon(qreal side)
{
    return {":/ui/art/brand-mark.svg", side};
}

void addPictures()
{
    Pictures::add({
        {"wx_all", Icon{"camera", Qt::white, 34, circle(TimelineGreen), 21}},
        {"wx_one", Icon{"forum", Qt::white, 34, circle(ChatGreen), 19}},
        {"wb_share", Icon{"visibility", Qt::white, 34, circle(0xf0594b), 20}},
        {"QQ_share", Words{"QQ", Qt::white, 13, 34, circle(0x2fb0f3), true}},
        {"wx_share_one_normal", Icon{"forum", Qt::white, 55, circle(ChatGreen)}},
        {"wx_share_one_highlighted", Icon{"forum", Qt::white, 55, circle(ChatGreen.darker(115))}},
        {"wx_share_all_normal", Icon{"camera", Qt::white, 55, circle(TimelineGreen)}},
        {"wx_share_all_highlighted", Icon{"camera", Qt::white, 55, circle(TimelineGreen.darker(115))}},
        {"icon40", appIcon(40)},
        {"144", appIcon(72)},
        {"shareicon", appIcon(60)},
        {"jietutitleIcon", Svg{":/share/art/screenshot.svg"}},
        {"jpsmear", Icon{"brush", Qt::white, 40, circle(Theme::Blue).outlined(Qt::white, 1.5)}},
    });
}

} // namespace

void registerShareModule()
{
    addPictures();
    routes::add<routes::InviteFriends, ZVShareViewController>();
    Sharing::listenToClients();
}
