#pragma once

#include "Common/shell/Network.h"
#include "app/network/FollowAccountAlert.h"

/// Keeps the network state, announces it, and starts the online check of the hospital's Wi-Fi.
class NetworkStatus : public QObject, public shell::Provides<shell::Network> {
public:
    void setStatus(NetworkState status) override;
    void startNetWorkRequest() override { startGetOnlineRequest(); }
    void checkAgainIfFailed() override;
    void loginFinish(bool failed) override;
    void showUqAlert(const QString& accountName) override { followAlert.show(accountName); }
    void showzyPrompt() override;

    void startGetOnlineRequest();
    /// Works the state out afresh after a return to the front, which makes the home page reload once.
    void refreshWifiInfo();
    /// Congratulates the user on having joined the free network.
    void showPromptMb();

private:
    void announce(NetworkState status);

    FollowAccountAlert followAlert;
    bool beComeFirst = false;
    bool checkingAgain = false;
};
