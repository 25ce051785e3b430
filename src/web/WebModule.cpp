#include "web/WebModule.h"

#include "platform/pictures/Pictures.h"
#include "web/ZVWebViewController.h"

void registerWebModule()
{
    using namespace Art;
    Pictures::add({
        // The same chevron as on every other page.
        {"h5fanhui",
         Painted{{11, 19},
                 [](QPainter& painter, const QRectF& rect) { Picture("back").paint(painter, rect); }}},
        {"h5guanbi", Icon{"close", Theme::SecondaryText, 24}},
        {"h5_collected", Icon{"star", Theme::Blue, 22}},
        {"U+E652", Icon{"star_border"}},
    });
    routes::add<routes::Web, ZVWebViewController>();
}
