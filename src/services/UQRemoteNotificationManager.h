#pragma once

#include <QJsonObject>

class NavigationStack;

/// Opens the page that a tapped push message points to.
class UQRemoteNotificationManager {
public:
    /// Opens it on the given stack, or on the main one. An unknown type with no address opens nothing.
    static void pushViewNav(NavigationStack* stack, const QJsonObject& payload);

    /// Closes, at once, every page over the stack's root.
    static void uqPopToRootViewControl(NavigationStack* stack);
};
