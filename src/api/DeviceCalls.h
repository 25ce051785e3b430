#pragma once

#include "api/frame/Callbacks.h"
#include "models/ZVAppVersionModel.h"

/// Registers this installation with the server and asks for the newest release.
namespace HTTPRequest {

void getAppVersionSuccess(OnRecord<ZVAppVersionModel> success, OnError failure);
void uploadDeviceInfoNewWithSuccess(Action success, OnError failure);
/// The older form, which sends the push token in place of the MAC and fails without one.
void uploadDeviceInfoByDeviceTokenSuccess(Action success, OnError failure);

} // namespace HTTPRequest
