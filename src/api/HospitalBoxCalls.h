#pragma once

#include "api/frame/Callbacks.h"

/// The hospital's Wi-Fi box and media box.
namespace HTTPRequest {

// These two ask the Wi-Fi box to let the phone online. The completion receives the reply untested, or an
// undefined value after any failure.

void setNetworkWithSuccess(OnReply completion);
void setNetworkWithMac(const QString& mac, OnReply completion);

/// Empty unless keys/box_sign_salt and the scrambler's key are set.
QString getSign(const QString& time, const QString& centerId);

/// Whether the media box has the file at this address. Any failure reads as no, within five seconds.
void boxHasResourceWithUrl(const QString& address, OnFlag answer);

} // namespace HTTPRequest
