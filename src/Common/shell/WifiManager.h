#pragma once

#include "Common/shell/Provider.h"
#include "platform/core/Callback.h"

namespace shell {

/// The manager of the hospital's Wi-Fi.
class WifiManager {
public:
    virtual ~WifiManager() = default;

    /// Asks whether the phone is online and shows the prompts that the answer calls for.
    virtual void startGetOnlineRequest() {}
    /// Schedules the network hints that are due on going to the background.
    virtual void addNetUserNotice(Action done) { done(); }
};

inline WifiManager& wifiManager()
{
    return provider<WifiManager>();
}

} // namespace shell
