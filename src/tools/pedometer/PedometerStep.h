#pragma once

#include "platform/core/Callback.h"

/// The user's step counts, from the device's health store.
namespace PedometerStep {

bool isAvailableHealthDevice();
/// The steps of the day that lies `dayOffset` days from today. A phone and a watch count the same steps,
/// so the higher count holds, not their sum.
void getAuthorDay(int dayOffset, Callback<int> counted, Action failed);

} // namespace PedometerStep
