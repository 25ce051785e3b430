#pragma once

#include "platform/device/Location.h"

#include <optional>

/// The phone's position and city. Posts GetFirstLocationTion at the first fix of a run, and GetLocationTion
/// whenever a fix has been given a city.
class UQLocationService : public QObject {
public:
    /// Restores the last known location.
    UQLocationService();
    static UQLocationService& instanceService();

    /// Asks for one fix. When none comes, the values of the last run stay.
    void startLocation();
    void stopLocation();

    /// The last known location, of this run or an earlier one.
    std::optional<Device::Location> location() const { return lastKnown; }
    /// The last fix of this run.
    std::optional<Device::Location> locationNocache() const { return lastFix; }
    const Device::Placemark& placemark() const { return place; }

    /// Empty until the service has been started and a city is known.
    QString locationCity() const { return cureentCityName; }
    /// Also stores the name.
    void setCureentCityName(const QString& city);

    static void saveLastLocationCity(const QString& city);
    static QString getLastLocationCity();

private:
    void didUpdateToLocation(const Device::Location& fix);
    void didFindPlace(const Device::Placemark& found);

    std::optional<Device::Location> lastKnown;
    std::optional<Device::Location> lastFix;
    Device::Placemark place;
    QString cureentCityName;
    bool isStarted = false;
};
