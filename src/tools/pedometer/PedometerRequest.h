#pragma once

#include "Common/http/RequestError.h"

/// What a day's steps have earned.
struct PedometerModel {
    int receive = 0;

    static PedometerModel from(const QJsonValue& json);
    bool canBeClaimed() const { return receive == 2; }
};

namespace PedometerRequest {

/// Hands on the reply untested; its `result` is a PedometerModel.
void getDailySportInfoRequestStepNum(int steps, OnReply success, OnError failure);

} // namespace PedometerRequest
