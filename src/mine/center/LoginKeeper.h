#pragma once

#include "Common/http/RequestError.h"
#include "Common/shell/MyCenter.h"
#include "platform/view/View.h"

/// The part of my center that lives as long as the application: it holds the login phase, completes every
/// login, restores the session at start-up and runs the automatic login.
class LoginKeeper : public QObject, public shell::Provides<shell::MyCenter> {
public:
    LoginKeeper();

    LoginType login_type() const override { return phase; }
    void setLogin_type(LoginType type) override;
    void doLoginSueccs(const QJsonObject& user) override;
    void checkLogin() override;

    /// My center's page, while it exists; the automatic login tells its outcome only there.
    QPointer<View> page;

private:
    /// Settles the phase and tells the application who is logged in, if anyone.
    void announceSession();

    void startLoginRequest();
    void automaticLoginAnswered(const QJsonValue& user);
    void automaticLoginGranted(const QJsonValue& user);
    /// The server would not log the user in, or brought no session.
    void automaticLoginRefused(const RequestError& refusal);
    void automaticLoginFailed();
    void endAutomaticLogin();

    LoginType phase = LoginType::LoggedOut;
    bool hasTriedAutomaticLogin = false;
};
