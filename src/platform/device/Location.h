#pragma once

#include "platform/core/NotificationCenter.h"

namespace Device {

struct Location {
    double longitude = 0;
    double latitude = 0;
};

struct Placemark {
    QString administrativeArea; ///< the province
    QString locality;           ///< the city
};

bool locationServicesEnabled();

/// Asks for one fix, replacing an earlier request. Nothing is answered when no position can be had.
void requestLocation(Callback<const Location&> found);
void cancelLocationRequest();

/// Names the place of a fix. Only a simulated device can; otherwise nothing is answered.
void reverseGeocode(const Location& location, Callback<const Placemark&> found);

/// A simulated device starts in Hangzhou. Moving it posts LocationMoved, after which a new request is
/// worthwhile.
void simulateLocation(const Location& location, const Placemark& place);
inline constexpr Notification<> LocationMoved{"deviceLocationMoved"};

} // namespace Device
