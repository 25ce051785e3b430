#include "Common/location/UQLocationService.h"

#include "Common/Notifications.h"
#include "Common/cache/DefaultsKeys.h"
#include "Common/json/Readers.h"
#include "platform/core/UserDefaults.h"

namespace {

constexpr auto LongitudeKey = "station_x";
constexpr auto LatitudeKey = "station_y";

/// Coordinates are stored in single precision, which is about ten metres.
QString storedForm(double degrees)
{
    return QString::number(degrees, 'g', 7);
}

} // namespace

UQLocationService::UQLocationService()
{
    const QJsonValue stored = UserDefaults::value(DefaultsKey::LastLocation);
    if (!UQstringForKey(stored, LongitudeKey).isEmpty() && !UQstringForKey(stored, LatitudeKey).isEmpty())
        lastKnown = Device::Location{doubleForKey(stored, LongitudeKey), doubleForKey(stored, LatitudeKey)};

    Device::LocationMoved.observe({this, [this] {
                                       if (isStarted)
                                           startLocation();
                                   }});
}

UQLocationService& UQLocationService::instanceService()
{
    return shared<UQLocationService>();
}

void UQLocationService::startLocation()
{
    isStarted = true;
    cureentCityName = getLastLocationCity();
    Device::requestLocation({this, &UQLocationService::didUpdateToLocation});
}

void UQLocationService::stopLocation()
{
    isStarted = false;
    Device::cancelLocationRequest();
}

void UQLocationService::setCureentCityName(const QString& city)
{
    cureentCityName = city;
    saveLastLocationCity(city);
}

void UQLocationService::saveLastLocationCity(const QString& city)
{
    UserDefaults::set(DefaultsKey::LastCity, city);
}

QString UQLocationService::getLastLocationCity()
{
    return UserDefaults::text(DefaultsKey::LastCity);
}

void UQLocationService::didUpdateToLocation(const Device::Location& fix)
{
    const bool isFirstFix = !lastFix;
    lastKnown = lastFix = fix;
    if (isFirstFix)
        Notifications::GetFirstLocationTion.post();
    UserDefaults::set(DefaultsKey::LastLocation, QJsonObject{{LongitudeKey, storedForm(fix.longitude)},
                                                             {LatitudeKey, storedForm(fix.latitude)}});
    Device::reverseGeocode(fix, {this, &UQLocationService::didFindPlace});
}

void UQLocationService::didFindPlace(const Device::Placemark& found)
{
    place = found;
    if (found.locality.isEmpty())
        return;
    setCureentCityName(found.locality);
    Notifications::GetLocationTion.post();
}
