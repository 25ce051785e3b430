#pragma once

#include <QString>

#include <functional>

/// What advertising partners are told of the device.
namespace AdDevice {

enum class Carrier { NoSim, Mobile, Unicom, Telecom, Other };

/// From a mobile network code of mainland China.
Carrier carrierOf(const QString& networkCode);
Carrier carrier();
/// "46000", "46001", "46003" or "unknown".
QString carrierCode(Carrier carrier);
/// 1, 2 or 3 for the three carriers, in the order above.
int carrierNumber(Carrier carrier, int otherwise = 0);

/// The partner's own word for the network that the device is on.
struct ConnectionWords {
    QString wifi;
    QString cellular2G;
    QString cellular3G;
    QString cellular4G;
    QString none;
};
QString connection(const ConnectionWords& words);

/// A fixed stand-in when the address is not known.
QString mac();
QString appName();
/// The screen's scale, as a whole number.
int density();
/// Looks the public address up; the device's own stands in when nobody can tell it.
void withAddress(const std::function<void(const QString&)>& then);

} // namespace AdDevice
