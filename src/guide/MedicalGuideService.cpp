#include "guide/MedicalGuideService.h"

#include "Common/location/UQLocationService.h"
#include "guide/MedicalGuideRecords.h"
#include "guide/MedicalGuideRequest.h"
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

void openGuide(const QJsonValue& result)
{
    hideAllHuds();
    const auto hospital = MedicalGuideHospitalModel::from(result).info;
    if (hospital.hos_type == HospitalRelation::Inside)
        routes::push(routes::HospitalGuide{.stationId = hospital.station_id});
    else
        routes::push(routes::CityGuide{.myData = result.toObject()});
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
