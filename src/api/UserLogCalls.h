#pragma once

#include "api/frame/Callbacks.h"

/// Reports that the user has opened or left the application.
namespace HTTPRequest {

/// Carries the user's phone number and position.
void addUserLogNewWithSuccess(Action success, OnError failure);
void userLeaveLogWithSuccess(Action success, OnError failure);
/// The older log, which fails unsent without a push token. This form fails before the MAC look-up.
void addUserLogByDeviceTokenWithSuccess(Action success, OnError failure);
void addUserLogOnlyByDeviceTokenWithSuccess(Action success, OnError failure);

} // namespace HTTPRequest
