#pragma once

#include "Common/network/Reachability.h"
#include "platform/core/Callback.h"

/// Works out the network state. On Wi-Fi that means asking the server which access point this is.
namespace Reachability {

/// The full check: answers, then stores the state. Off Wi-Fi it answers at once and forgets the access point.
void currentNetWorkState(Callback<NetworkState> done);
/// Off Wi-Fi the state as it is. On Wi-Fi the stored one, while a full check brings that up to date.
NetworkState currentNetWorkState();

/// Whether the stored state is a partner hospital's Wi-Fi; false while the first check is still out.
bool isMervalonWifi();
/// Asks the server; a failure counts as another Wi-Fi.
void isMervalonWifiWithCompletion(Callback<bool> done);
/// The full check, with the state stored and announced before the answer, which never comes from inside
/// this call.
void isMervalonWifiWithCompletionOnRegetwifi(Callback<bool> done);

} // namespace Reachability
