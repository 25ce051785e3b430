#pragma once

#include "models/PushMessage.h"

class NavigationStack;

/// Opens the page that a tapped push message points to.
class UQRemoteNotificationManager {
public:
    /// Opens its page, or does what its type does, on the given stack or the main one. An unknown type with
    /// no address does nothing.
    static void pushViewNav(NavigationStack* stack, const PushMessage& message);

    /// Closes, at once, every page over the stack's root.
    static void uqPopToRootViewControl(NavigationStack* stack);
};
