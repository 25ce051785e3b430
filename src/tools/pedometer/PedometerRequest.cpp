#include "tools/pedometer/PedometerRequest.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

PedometerModel PedometerModel::from(const QJsonValue& json)
{
    return {.receive = intForKey(json, "receive")};
}

void PedometerRequest::getDailySportInfoRequestStepNum(int steps, Callback<const PedometerModel&> success,
                                                       OnError failure)
{
    api::post(Base::Main, "/task/dailySportInfo.json", {{"stepNum", QString::number(steps)}})
        .record(success, failure);
}
