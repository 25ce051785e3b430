#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// The caller's `points` and `h_score`, which start from a welcome gift.
QJsonObject& balanceOf(Request& r);

} // namespace sandbox
