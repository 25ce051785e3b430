#pragma once

#include "platform/core/Callback.h"

#include <QMap>

/// The device's IP addresses.
namespace CommonUtil {

using OnAddress = Callback<const QString&>;
/// From "en0/ipv4" and the like to the address.
using AddressTable = QMap<QString, QString>;

/// The public address, remembered per access point; the empty text when nobody can tell it.
void getInternetIpSuccess(OnAddress done);
/// The fallback look-up, on partners/ip_lookup.
void getIpAddressByTaobaoSuccess(OnAddress done);

/// The addresses of the interfaces that are up, loopback aside.
AddressTable getIPAddresses();
/// The device's own address: Wi-Fi or wire before cellular, "0.0.0.0" when there is none.
QString getIPAddress(bool preferIPv4, const AddressTable& addresses = getIPAddresses());

} // namespace CommonUtil
