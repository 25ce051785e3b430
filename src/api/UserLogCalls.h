#pragma once

#include "api/frame/Callbacks.h"

/// Reports that the user has opened or left the application. Each hands on `result`.
namespace HTTPRequest {

/// Carries the user's phone number and position.
void addUserLogNewWithSuccess(OnReply success, OnError failure);
void userLeaveLogWithSuccess(OnReply success, OnError failure);
/// The older log, which fails unsent without a push token. This form fails before the MAC look-up.
void addUserLogByDeviceTokenWithSuccess(OnReply success, OnError failure);
void addUserLogOnlyByDeviceTokenWithSuccess(OnReply success, OnError failure);

} // namespace HTTPRequest
