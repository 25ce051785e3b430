#include "tools/pedometer/PedometerStep.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/device/Steps.h"

namespace {

int highestCount(const QList<Device::StepSample>& samples)
{
    int phone = 0;
    int watch = 0;
    int other = 0;
    for (const auto& [source, count] : samples)
        (source == "iPhone" ? phone : source == "Apple Watch" ? watch : other) += count;
    return std::max({phone, watch, other});
}

} // namespace

bool PedometerStep::isAvailableHealthDevice()
{
    return Device::hasStepCounter();
}

void PedometerStep::getAuthorDay(int dayOffset, Callback<int> counted, Action failed)
{
    const auto read = [counted](const QList<Device::StepSample>& samples) { counted(highestCount(samples)); };
    Device::readSteps(Clock::today().addDays(dayOffset), {appLifetime(), read}, std::move(failed));
}
