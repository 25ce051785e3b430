#pragma once

#include "Common/http/RequestError.h"
#include "platform/core/Callback.h"

/// What yesterday's steps have earned.
struct PedometerModel {
    enum Receive { Received = 1, ReadyToReceive = 2, NotEarned = 3 };

    QString amount; ///< in health money
    QString endTime;
    int receive = 0;
    QString prizeId;

    static PedometerModel from(const QJsonValue& json);
    bool canBeClaimed() const { return receive == ReadyToReceive; }
};

/// The daily step reward. The server knows the user from the request's headers.
namespace PedometerRequest {

/// Refused with this code, a claim has been made already or cannot be made today.
inline constexpr char ClaimClosed[] = "20087";

/// `stepNum` is yesterday's count, as a whole number.
void getDailySportInfoRequestStepNum(int steps, Callback<const PedometerModel&> success, OnError failure);
/// The server reads the steps alone; success gets the amount received.
void getDailySportAmountRequestStepNum(int steps, const PedometerModel& reward, Callback<double> success,
                                       OnError failure);
void shareSportTaskSuccess(Action success, OnError failure);

} // namespace PedometerRequest
