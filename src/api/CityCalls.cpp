#include "api/CityCalls.h"

#include "api/frame/Call.h"

using namespace api;

void UQHealthVCRequest::getHotProvinceAnCity(OnProvinces success, OnError failure)
{
    getHotProvinceAnCity(true, success, failure);
}

void UQHealthVCRequest::getHotProvinceAnCity(bool isHot, OnProvinces success, OnError failure)
{
    get(Read, Base::Main, "circle/provAndcity.json", isHot ? Fields{{"isfrom", 1}} : Fields())
        .read(placesFrom, success, failure);
}
