#pragma once

#include "platform/core/Callback.h"

#include <QDate>

/// The health store's step counts. Only a simulated device has one.
namespace Device {

struct StepSample {
    QString source; ///< the name of the device that counted
    int count = 0;
};

bool hasStepCounter();

/// Answers later with the samples of one day, or runs `failed` when there is no health store.
void readSteps(QDate day, Callback<const QList<StepSample>&> done, Action failed);

/// Sets what one source counted on that day. Until then a day has a made-up count from the phone itself.
void simulateSteps(QDate day, const StepSample& sample);

} // namespace Device
