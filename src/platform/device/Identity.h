#pragma once

#include <QSize>
#include <QString>

/// What the device says about itself.
namespace Device {

/// A random UUID, as 36 upper-case characters.
QString newUuid();

/// Kept for the life of the profile. A desktop has none, so it is empty unless the device is simulated.
QString advertisingIdentifier();
/// A UUID that is kept for the life of the profile.
QString vendorIdentifier();
QString bundleIdentifier();

/// The name that its owner knows the device by.
QString name();
/// The kind of device, and the particular hardware.
QString model();
QString hardwareIdentifier();
QString systemName();
QString systemVersion();

/// Pixels per point, and the screen's size in pixels.
qreal screenScale();
QSize screenPixels();

/// What web views call themselves; asking does not start the web engine.
QString webUserAgent();

} // namespace Device
