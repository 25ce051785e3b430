#pragma once

#include "api/frame/Callbacks.h"

/// Which hospital access point the phone is on, and how the network sees the phone.
namespace HTTPRequest {

/// Refreshes the shared access-point record, with its two speed-up flags, and hands on its members.
void getAPInformationExtSuccess(OnReply success, OnError failure);
/// The quicker form for start-up, which does not ask about the speed-up services.
void getFirstAPInformationExtSuccess(OnReply success, OnError failure);
/// Whether the last look-up of the access point failed to reach the server or to be read: the phone may
/// well be in a hospital, and should ask again when it can.
bool accessPointLookUpFailed();
/// Hands on the reply untested; its `mac` is the phone's MAC address.
void getMacSuccess(OnReply success, OnError failure);

} // namespace HTTPRequest
