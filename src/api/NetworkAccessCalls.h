#pragma once

#include "api/frame/Callbacks.h"
#include "models/NetworkTerms.h"
#include "models/UQNetMangerModel.h"
#include "models/ZVUserNetInfo.h"

/// Whether the hospital network is open to this phone, and at which speed. Each hands on `result` unless
/// noted.
namespace HTTPRequest {

/// Hands on the whole granted reply.
void getisOnlineSuccess(OnReply success, OnError failure);
/// The online state. A failure other than a refusal is also reported to analytics.
void getHasNetOpenedSuccess(OnRecord<UQNetMangerModel> success, OnError failure);
void getHasNetOpened(bool forVideo, OnRecord<UQNetMangerModel> success, OnError failure);
/// The same check at start-up, whose failure is not reported.
void getHasNetOpenedFirstsSuccess(OnRecord<UQNetMangerModel> success, OnError failure);
void getNetOpenType(OnReply success, OnError failure);

void getUserNetworkSpeed(OnRecord<ZVUserNetInfo> success, OnError failure);
/// A `result` that is no object is a failure.
void get_NetisLimit(OnRecord<NetLimit> success, OnError failure);
/// Lets a computer online in the user's name, with the serial and MAC that its login page shows. The
/// request is signed; without the key keys/pc_net_sign it is refused unsent.
void openPcNet(const QString& sn, const QString& mac, Action success, OnError failure);
void getApIsSpeed(OnReply success, OnError failure);

// These two tell whether the network runs at its full rate, and keep the answer for rateIsSpeed().

void get_isDownRateSuccess(OnFlag success, OnError failure);
/// Also keeps the server's notice about a reduced rate. A refusal counts as a reduced rate; when the server
/// is out of reach, nothing changes.
void getDownRateInfoSuccess(OnFlag success, OnError failure);

/// The hospital network runs at the speed-up rate: false until one of those two has said so.
bool rateIsSpeed();
/// The server's notice about a reduced rate, as the second of them last received it.
QString net_title();

} // namespace HTTPRequest
