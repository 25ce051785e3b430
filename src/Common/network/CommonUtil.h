#pragma once

#include "platform/core/Callback.h"

#include <QMap>

/// How the device appears on the network.
namespace CommonUtil {

using OnAddress = Callback<const QString&>;
/// By link and family: "en0" is Wi-Fi or a cable, "pdp_ip0" cellular, as in "en0/ipv4".
using AddressTable = QMap<QString, QString>;

inline constexpr auto NoAddress = "0.0.0.0";

/// The public address, remembered per access point; the empty text when nobody can tell it.
void getInternetIpSuccess(OnAddress done);
/// The fallback look-up, on partners/ip_lookup.
void getIpAddressByTaobaoSuccess(OnAddress done);

/// The addresses on the network that the device is on.
AddressTable getIPAddresses();
/// The device's own address: Wi-Fi or wire before cellular, "0.0.0.0" when there is none.
QString getIPAddress(bool preferIPv4, const AddressTable& addresses = getIPAddresses());

/// The web views' user agent, percent-escaped, for advertising partners.
QString getUserAgentStr();

} // namespace CommonUtil
