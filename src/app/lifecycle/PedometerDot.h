#pragma once

/// The welfare tab's red dot, which says that yesterday's steps have earned a reward.
namespace PedometerDot {

/// Works the dot out afresh. It stays off on a day when the user has opened the pedometer.
void downloadRedInfo();

} // namespace PedometerDot
