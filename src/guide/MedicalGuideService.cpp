#include "guide/MedicalGuideService.h"

#include "Common/location/UQLocationService.h"
#include "guide/MedicalGuideRequest.h"
#include "models/GuideHospitalRecords.h"
#include "platform/core/Runtime.h"
#include "routes/GuideRoutes.h"
#include "ui/overlays/Messages.h"

namespace {

/// A city remembered from an earlier run may be one that the user has left.
QString presentCity()
{
    const auto& location = UQLocationService::instanceService();
    return location.locationNocache() ? location.locationCity() : QString();
}

void openGuide(const MedicalGuideHospitalModel& found)
{
    hideAllHuds();
    if (found.info.hos_type == HospitalRelation::Inside)
        routes::push(routes::HospitalGuide{.stationId = found.info.station_id});
    else
        routes::push(routes::CityGuide{.myData = found});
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
    const OnError failure{appLifetime(), showFailure};
    MedicalGuideRequest::geJiuyiHosListRequestCityCode(presentCity(), {appLifetime(), openGuide}, failure);
}
