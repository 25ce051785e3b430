#include "qa/QaModule.h"

#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

void registerQaModule()
{
    using namespace Art;
    Pictures::add({
        {"qapic", Icon{"image", Theme::Blue, 16}},
        {"wd_icon_jifen", Icon{"monetization_on", Theme::Orange, 11}},
        {"wd_icon_lable", Icon{"local_offer", Theme::Placeholder, 13}},
    });
}
