#pragma once

#include "Common/shell/NetworkState.h"
#include "Common/shell/Provider.h"

namespace shell {

/// The application's network state and the prompts of the hospital's Wi-Fi.
class Network {
public:
    virtual ~Network() = default;

    /// The state last stored: Unknown until a check has answered. One for the run, whoever provides.
    NetworkState status() const { return shared<Stored>().status; }
    /// Stores the state; a provider also announces it.
    virtual void setStatus(NetworkState status) { shared<Stored>().status = status; }
    /// On the hospital's Wi-Fi checks whether the phone is online; elsewhere clears the Wi-Fi prompts.
    virtual void startNetWorkRequest() {}
    /// When the last look-up of the access point failed, works the state out again, and then checks whether
    /// the phone is online; one such check at a time.
    virtual void checkAgainIfFailed() {}
    /// The automatic login has ended; a failure is told to the user.
    virtual void loginFinish(bool /*failed*/) {}

    /// Asks the user to follow the hospital's WeChat account, when that alert is due.
    virtual void showUqAlert(const QString& /*accountName*/) {}
    /// Offers the in-patient speed-up service, at most once a day.
    virtual void showzyPrompt() {}

private:
    struct Stored {
        NetworkState status = NetworkState::Unknown;
    };
};

inline Network& network()
{
    return provider<Network>();
}

} // namespace shell
