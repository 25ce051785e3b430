#pragma once

#include "api/frame/Callbacks.h"

/// Registers this installation with the server and asks for the newest release.
namespace HTTPRequest {

/// Hands on `result`: `app_version`, `plist_file_dir`, `update_content` and `must_update`.
void getAppVersionSuccess(OnReply success, OnError failure);

// These two hand on the whole reply, once it is granted.

void uploadDeviceInfoNewWithSuccess(OnReply success, OnError failure);
/// The older form, which sends the push token in place of the MAC and fails without one.
void uploadDeviceInfoByDeviceTokenSuccess(OnReply success, OnError failure);

} // namespace HTTPRequest
