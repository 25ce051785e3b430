#include "home/cards/CardPictures.h"

#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

using namespace Art;

void registerHomeCardPictures()
{
    Pictures::add({
        {"U+E60F", Icon{"radio_button_unchecked"}},
        {"U+E613", Icon{"description"}},
        {"U+E623", Icon{"local_fire_department"}},
        {"homehealthcomplate", Icon{"done", Qt::white, 16}},
        {"icon_the_message", Icon{"campaign", Theme::Orange, 20}},
        {"background", Plain{box(0xf3f9fe).fadingTo(0xcfe7f8)}},
        {"background_logo", Svg{":/ui/art/brand-mark.svg", 60}},
    });
}
