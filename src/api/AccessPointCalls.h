#pragma once

#include "Common/identity/ZVAPModel.h"
#include "api/frame/Callbacks.h"

/// Which hospital access point the phone is on, and how the network sees the phone.
namespace HTTPRequest {

/// Refreshes the shared access-point record, with its two speed-up flags, and hands it on.
void getAPInformationExtSuccess(OnRecord<ZVAPModel> success, OnError failure);
/// The quicker form for start-up, which does not ask about the speed-up services.
void getFirstAPInformationExtSuccess(OnRecord<ZVAPModel> success, OnError failure);
/// Whether the last look-up of the access point failed to reach the server or to be read: the phone may
/// well be in a hospital, and should ask again when it can.
bool accessPointLookUpFailed();
/// Hands on the `mac` of the reply, untested: the phone's MAC address, or an empty text.
void getMacSuccess(OnText success, OnError failure);

} // namespace HTTPRequest
