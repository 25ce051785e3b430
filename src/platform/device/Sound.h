#pragma once

#include <QList>

namespace Device {

struct AlertSound {
    bool rings = false;
    bool vibrates = false; ///< a desktop cannot

    bool operator==(const AlertSound&) const = default;
};

/// Plays the reminder chime. Does nothing while an earlier alert is still playing.
void playAlert(AlertSound alert);

/// What a simulated device has played in this run.
QList<AlertSound> playedAlerts();

} // namespace Device
