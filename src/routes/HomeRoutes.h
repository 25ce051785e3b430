#pragma once

#include "routes/Routes.h"

namespace routes {

/// ZVHomeViewController: the root of the home tab.
struct HomeTab {};

/// UQDepartmentSelectVC: the department that the application follows for the user.
struct ChooseFollowedDepartment {
    /// Opened from the first-run window.
    bool isRootSouce = false;
    Action selectChangeBlock;
};

/// UQHomeToolCommonVC: the service entries of one category.
struct ToolCategory {
    QString id;
    QString title;
};

/// UQModuleViewController: every home module.
struct AllModules {};

} // namespace routes
