#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// The ids of points/tasks.json.
enum class Task {
    Register = 1,
    Avatar = 2,
    HealthRecord = 3,
    Answer = 4,
    ReadNews = 5,
    Nickname = 6,
    SignIn = 7,
    Post = 8,
    Favourite = 12,
};

/// Credits the caller with the task's reward: a new-user task once, a daily task once a day.
void finishTask(Request& r, Task task);
int undoneTaskCount(Request& r);

} // namespace sandbox
