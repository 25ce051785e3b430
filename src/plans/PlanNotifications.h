#pragma once

#include "platform/core/NotificationCenter.h"

namespace Notifications {

/// A comment on the plan of this id was accepted.
inline constexpr Notification<int> RecoveredPlanAddComment{"UQRecoveredPlanAddCommentNotification"};

} // namespace Notifications
