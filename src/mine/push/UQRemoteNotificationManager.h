#pragma once

#include "Common/shell/PushPages.h"

/// Opens the page that a tapped push message points to.
class UQRemoteNotificationManager : public shell::Provides<shell::PushPages> {
public:
    void pushViewNav(NavigationStack* stack, const QJsonObject& payload) override;

    /// Closes, at once, every page over the stack's root.
    static void uqPopToRootViewControl(NavigationStack* stack);
};
