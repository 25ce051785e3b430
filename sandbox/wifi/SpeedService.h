#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Whether the caller has the in-patient speed service or speed-up time left. A visitor has neither.
bool isSpedUp(Request& request);
/// Adds speed-up time to the user's, from now or from the end of the time that is still left.
void addSpeedUpTime(Request& request, const QString& userId, qint64 minutes);

} // namespace sandbox
