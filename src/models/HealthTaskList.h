#pragma once

#include "models/UQHealthTaskModel.h"

/// The user's tasks as last fetched, with those finished since.
QList<UQHealthTaskModel> storedHealthTasks();
void storeHealthTasks(const QList<UQHealthTaskModel>& tasks);

namespace PublicConfig {

/// Celebrates a task that the user has just done, unless the stored list has it as finished or lacks it.
void finshTaskOfAlertView(int taskId);

} // namespace PublicConfig
