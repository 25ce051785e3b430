#pragma once

#include "sandbox/server/Request.h"

#include <optional>

namespace sandbox {

/// The stay in hospital that the caller's running plan counts its days from: the plan begins on the day of
/// admission.
struct Stay {
    QDate admitted;
    /// Today's day of the stay, from 1.
    int day = 0;
    /// The days that the plan lasts.
    int planDays = 0;
    QString department;
};

/// None for a visitor, for a caller without a running plan and before the day of admission.
std::optional<Stay> stayOf(Request& request);

} // namespace sandbox
