#pragma once

#include "sandbox/server/Request.h"

namespace sandbox::mall {

/// Marks an unpaid order paid, whoever placed it; false when there is no such unpaid order.
bool markPaid(Request& r, const QString& orderId);

} // namespace sandbox::mall
