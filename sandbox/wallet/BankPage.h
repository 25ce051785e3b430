#pragma once

#include "sandbox/server/Request.h"

namespace sandbox::bank {

/// The bank's payment page for a mall order, on a host of the bank's own.
QString paymentAddress(const Request& r, const QString& orderId, const QJsonValue& amount);

} // namespace sandbox::bank
