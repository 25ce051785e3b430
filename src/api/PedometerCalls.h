#pragma once

#include "api/frame/Callbacks.h"
#include "models/PedometerModel.h"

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
