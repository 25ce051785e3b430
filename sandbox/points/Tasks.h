#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// The tasks of points/tasks.json that some path finishes.
enum class Task {
    Register = 1,
    Avatar = 2,
    HealthRecord = 3,
    /// Asking a question or answering one.
    Question = 4,
    ReadNews = 5,
    Nickname = 6,
    SignIn = 7,
    CirclePost = 8,
    Favourite = 12,
};

/// Credits the caller with the task's reward: a new-user task once, a daily task once a day.
void finishTask(Request& r, Task task);
int undoneTaskCount(Request& r);

} // namespace sandbox
