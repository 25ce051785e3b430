#pragma once

#include "platform/core/Callback.h"

/// The reminders that follow the application into the background.
namespace UQNetMangerTool {

/// Schedules those that are due: the reminder to reopen the application once per installation, the
/// bandwidth hint once a day. `done` runs exactly once, whatever happens.
void addNetUserNotice(Action done);
/// Schedules the bandwidth hint, which then counts as given for today.
void addUserNotificeByTitle(const QString& text);

} // namespace UQNetMangerTool
