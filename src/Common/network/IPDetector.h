#pragma once

#include "Common/network/CommonUtil.h"

namespace IPDetector {

/// The device's own address, IPv6 preferred.
QString getIPAddress();
void getLANIPAddressWithCompletion(CommonUtil::OnAddress completion);
/// Asks partners/ip_echo; a failure shows an alert and gives "0.0.0.0".
void getWANIPAddressWithCompletion(CommonUtil::OnAddress completion);

/// Whether the address is private, or 127.0.0.1.
bool isInnerIP(const QString& address);
/// 0 for a text that is not a dotted address.
qint64 getIpNum(const QString& address);
bool isInner(qint64 value, qint64 begin, qint64 end);

} // namespace IPDetector
