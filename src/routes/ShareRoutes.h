#pragma once

#include "routes/Routes.h"

namespace routes {

/// ZVShareViewController: invites friends to download the application.
struct InviteFriends {};

} // namespace routes
