#include "platform/device/Steps.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"

namespace {

constexpr int StepsSoFarToday = 3268;
constexpr int StepsOfAWholeDay = 8642;

struct SimulatedSteps : QMap<QDate, QList<Device::StepSample>> {};

} // namespace

bool Device::hasStepCounter()
{
    return configuration().isSimulated();
}

void Device::readSteps(QDate day, Callback<const QList<StepSample>&> done, Action failed)
{
    if (!hasStepCounter())
        return Clock::after(0ms, failed);
    const int usual = day < Clock::today() ? StepsOfAWholeDay : day == Clock::today() ? StepsSoFarToday : 0;
    const QList<StepSample> samples = shared<SimulatedSteps>().value(day, {{name(), usual}});
    Clock::after(0ms, {appLifetime(), [=] { done(samples); }});
}

void Device::simulateSteps(QDate day, const StepSample& sample)
{
    QList<StepSample>& samples = shared<SimulatedSteps>()[day];
    samples.removeIf([&](const StepSample& each) { return each.source == sample.source; });
    samples << sample;
}
