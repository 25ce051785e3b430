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

} // namespace routes
