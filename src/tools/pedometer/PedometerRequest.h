#pragma once

#include "Common/http/RequestError.h"
#include "platform/core/Callback.h"

/// What a day's steps have earned.
struct PedometerModel {
    int receive = 0;

    static PedometerModel from(const QJsonValue& json);
    bool canBeClaimed() const { return receive == 2; }
};

namespace PedometerRequest {

void getDailySportInfoRequestStepNum(int steps, Callback<const PedometerModel&> success, OnError failure);

} // namespace PedometerRequest
