#pragma once

#include "Common/shell/Provider.h"

namespace shell {

/// Steps of the application's own that pages start.
class Application {
public:
    virtual ~Application() = default;

    /// Starts the location service and registers for push messages, once in a run.
    virtual void layoutNotificationAndLocation() {}
    /// Offers a newer version, once for each version.
    virtual void checkVersion() {}
    /// Opens the application's page in the store.
    virtual void jumpAppstore() {}
    /// Says that the account is in use elsewhere, and logs out; nothing while that is already said.
    virtual void showTokenLoseAlert() {}
    /// Says that the operator has ended the login.
    virtual void showLogoutErrerPrompt() {}
    /// Closes the top page of the main stack, one page however deep the stack is.
    virtual void popMainPage() {}
    /// The start-up requests that follow the first network check have been sent.
    virtual bool authorizeComplete() const { return false; }
};

inline Application& application()
{
    return provider<Application>();
}

} // namespace shell
