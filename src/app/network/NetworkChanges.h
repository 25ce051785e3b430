#pragma once

#include "Common/shell/NetworkState.h"

#include <QObject>
#include <QPointer>

class Alert;
class Hud;
class View;

/// Reacts when the phone moves to another network, and warns the user when that costs them data.
class NetworkChanges : public QObject {
public:
    /// The warnings show over `host`, which owns this object.
    explicit NetworkChanges(View* host);

    /// Reads the state afresh and reacts to it.
    void reachabilityChanged();
    /// The warning for an application that has started on a cellular network.
    void showNetworkTip();

private:
    enum class Place { Center, Low };

    void reactTo(NetworkState state);
    void warnOfCellular(NetworkState state);
    void showCellularAlert(NetworkState state);
    void requestAPAndMac();
    void changeHud(const QString& text, const QString& detail, Place place);

    View* const host;
    /// The last network that the phone had; losing it does not change this.
    NetworkState currentNetworkStatus = NetworkState::None;
    QPointer<Hud> hud;
    QPointer<Alert> alertViewNomalWWAN;
};
