#include "guide/MedicalGuideService.h"

#include "Common/json/Readers.h"
#include "Common/location/UQLocationService.h"
#include "guide/MedicalGuideRequest.h"
#include "platform/core/Runtime.h"
#include "routes/GuideRoutes.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int InThisHospital = 1;

/// A city remembered from an earlier run may be one that the user has left.
QString presentCity()
{
    const auto& location = UQLocationService::instanceService();
    return location.locationNocache() ? location.locationCity() : QString();
}

void openGuide(const QJsonValue& reply)
{
    hideAllHuds();
    if (!MedicalGuideRequest::isGranted(reply))
        return showError(errorMsgOf(reply));

    const QJsonObject city = objectForKey(reply, "result");
    const QJsonValue hospital = city["info"];
    if (intForKey(hospital, "hos_type") == InThisHospital)
        routes::push(routes::HospitalGuide{.stationId = UQstringForKey(hospital, "station_id")});
    else
        routes::push(routes::CityGuide{.myData = city});
}

void showFailure(const RequestError& error)
{
    hideAllHuds();
    showError(error.message());
}

} // namespace

void MedicalGuideService::checkHospitalLocaiton()
{
    showLoadingGif();
    MedicalGuideRequest::geJiuyiHosListRequestCityCode(presentCity(), {appLifetime(), openGuide},
                                                       {appLifetime(), showFailure});
}
