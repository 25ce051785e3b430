#include "app/Pictures.h"

#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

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

} // namespace

void registerAppPictures()
{
    addTabPictures("botton_logo", "botton_logo_blue", "home");
    addTabPictures("botton_health", "botton_health_blue", "supervised_user_circle");
    addTabPictures("icon_tabbar_message_normal", "icon_tabbar_message_selected", "textsms");
    addTabPictures("icon_tabbar_fulishe_normal", "icon_tabbar_fulishe_selected", "redeem");
    addTabPictures("icon_tabbar_news_normal", "icon_tabbar_news_selected", "article");
}
