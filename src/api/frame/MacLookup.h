#pragma once

#include "api/frame/Callbacks.h"

/// The phone cannot read its own MAC address: the hospital network reports it, and it is kept once known.
namespace api {

/// Whether this is a real address. Away from the hospital the server answers with a short stand-in.
bool isWholeMac(const QString& mac);

/// Hands on the MAC exactly once: inside this call when the stored one will do, otherwise after asking the
/// server. When that fails the stored one is handed on, even if it is empty.
void startGetMacRequestExt(OnText gotMac);
/// Asks the server and stores its answer, unless a whole address is stored already.
void startGetMacRequest();

} // namespace api
