#pragma once

#include "Common/shell/Provider.h"

#include <QJsonObject>

enum class LoginType { LoggedOut = 0, LoggingIn = 1, LoggedIn = 2, AutomaticLoginFailed = 3 };

namespace shell {

/// My center, which completes every login whether or not its page is open.
class MyCenter {
public:
    virtual ~MyCenter() = default;

    virtual LoginType login_type() const { return LoginType::LoggedOut; }
    /// Also posts UserStatusChanged.
    virtual void setLogin_type(LoginType) {}
    /// Stores the user record of a login reply and tells the rest of the application.
    virtual void doLoginSueccs(const QJsonObject& /*user*/) {}
    /// Brings the page up to date with the session.
    virtual void checkLogin() {}
};

inline MyCenter& myCenter()
{
    return provider<MyCenter>();
}

} // namespace shell
