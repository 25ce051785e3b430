#pragma once

#include "platform/core/Callback.h"

/// The offer of the paid speed-up service to an in-patient.
namespace SpeedServiceOffer {

/// The user-defaults entry that holds the day on which it was last shown.
inline constexpr auto ShownOnKey = "kShowZYPromptLogin";

/// Closes itself before either action runs. Escape declines.
void show(const Action& confirmed, const Action& declined = {});

} // namespace SpeedServiceOffer
