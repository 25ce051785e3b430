#pragma once

#include "models/HealthTaskList.h"

namespace PublicConfig {

/// Refreshes the stored task list; a failed or empty answer keeps it, and a visitor's is emptied.
void requestHealthTaskList();
/// Opens the place where a task of this type is done. `clickFrom` is the statistics' code for the tap's
/// origin.
void jumpTaskById(int type, const QString& clickFrom);

} // namespace PublicConfig
