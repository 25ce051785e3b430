#include "api/PedometerCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

// Two of the addresses have a doubled slash after the version, as the server has always been asked.

void PedometerRequest::getDailySportInfoRequestStepNum(int steps, Callback<const PedometerModel&> success,
                                                       OnError failure)
{
    api::post(api::Change, Base::Main, "/task/dailySportInfo.json", {{"stepNum", QString::number(steps)}})
        .record(success, failure);
}

void PedometerRequest::getDailySportAmountRequestStepNum(int steps, const PedometerModel& /*reward*/,
                                                         Callback<double> success, OnError failure)
{
    api::post(api::Change, Base::Main, "/task/getDailySportAmount.json",
              {{"stepNum", QString::number(steps)}})
        .read(doubleOf, success, failure);
}

void PedometerRequest::shareSportTaskSuccess(Action success, OnError failure)
{
    api::get(api::Change, Base::Main, "task/shareSportTask.json").done(success, failure);
}
