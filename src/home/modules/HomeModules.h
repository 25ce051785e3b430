#pragma once

#include "models/UQHomeModuleModel.h"

/// What a tap on a home module does.
namespace HomeModules {

enum class Place { HomeGrid = 1, AllModules = 2, CommonTools = 3 };

/// Opens the module's target.
void jump(const UQHomeModuleModel& module);

/// Reports a tap to the analytics service, for the modules that it knows. One on the page of all modules
/// counts only with its group.
void eventWithType(const UQHomeModuleModel& module, Place place, const UQAllModuleModel* group = nullptr);

/// Both of these.
void open(const UQHomeModuleModel& module, Place place, const UQAllModuleModel* group = nullptr);

} // namespace HomeModules
