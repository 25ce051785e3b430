#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Whether the caller has the in-patient speed service or speed-up time left. A visitor has neither.
bool isSpedUp(Request& request);

} // namespace sandbox
