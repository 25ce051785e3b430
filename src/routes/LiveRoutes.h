#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQPPTLiveViewController.
struct LiveTv {};

} // namespace routes
