#pragma once

#include "routes/Routes.h"

namespace routes {

/// PedometerController.
struct Pedometer {};

/// UQFetalMovementMainVC.
struct FetalMovement {};

/// UQToolBMIViewController.
struct Bmi {};

/// UQHealthTestVC.
struct HealthTests {};

/// UQFindHealthVC.
struct FindHealth {};

/// UQEatHealthyVC: the columns of healthy eating.
struct HealthyEating {};

/// UQEatHealthyItemVC: the articles of one column.
struct HealthyEatingColumn {
    QString Id;
    QString title; ///< shown until the server names the column
};

} // namespace routes
