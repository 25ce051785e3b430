#include "web/WebModule.h"

#include "platform/pictures/Pictures.h"
#include "web/ZVWebViewController.h"

void registerWebModule()
{
    using namespace Art;
    Pictures::add({
        {"h5fanhui", Icon{"arrow_back_ios_new", Theme::SecondaryText, 20}},
        {"h5guanbi", Icon{"close", Theme::SecondaryText, 24}},
        {"h5_collected", Icon{"star", Theme::Blue, 22}},
        {"U+E652", Icon{"star_border"}},
    });
    routes::add<routes::Web, ZVWebViewController>();
}
