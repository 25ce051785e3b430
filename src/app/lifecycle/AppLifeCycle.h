#pragma once

#include "platform/core/Callback.h"

#include <QDateTime>

class NetworkStatus;

/// What the application does as it goes to the background, comes back, and ends.
class AppLifeCycle : public QObject {
public:
    explicit AppLifeCycle(NetworkStatus& network);

    /// The user is back after more than half an hour.
    Action onLongAbsence;

private:
    void applicationDidEnterBackground();
    void willToApp();
    void applicationDidBecomeActive();

    NetworkStatus& network;
    QDateTime leaveAppData;
};
