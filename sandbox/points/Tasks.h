#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// The tasks of points/tasks.json that some path finishes.
enum class Task {
    Register = 1,
    Avatar = 2,
    HealthRecord = 3,
    Nickname = 6,
    SignIn = 7,
    Favourite = 12,
};

/// Credits the caller with the task's reward: a new-user task once, a daily task once a day.
void finishTask(Request& r, Task task);
int undoneTaskCount(Request& r);

} // namespace sandbox
