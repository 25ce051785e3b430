#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// The caller's `points`, `h_score` and `wallet_cents`, which start from the registration's reward.
QJsonObject& balanceOf(Request& r);
/// The same for a user whom a partner names.
QJsonObject& balanceOf(Request& r, const QString& userId);

} // namespace sandbox
