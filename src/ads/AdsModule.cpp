#include "ads/AdsModule.h"

#include "platform/pictures/Pictures.h"

void registerAdsModule()
{
    using namespace Art;
    Pictures::add({
        {"icon__homex", Icon{"close", Qt::white, 30, circle(Qt::transparent).outlined(Qt::white, 1.5)}},
    });
}
