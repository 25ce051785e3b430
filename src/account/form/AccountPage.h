#pragma once

#include "ui/page/ZVSuperViewController.h"

/// The base of the login, registration and reset pages: their requests, and the way back to the opener.
class AccountPage : public ZVSuperViewController {
public:
    /// Returns to the page below the SMS login page, and past every other account page on the way.
    static void leaveAccountPages(NavigationStack* stack, bool animated = true);

protected:
    /// Keeps a granted login. It must not use the page, which may have been closed meanwhile.
    using StoreLogin = std::function<void(const QJsonObject& user)>;

    void viewDidLoad() override;

    /// The large blue button of a form; grey while it is disabled.
    Button* addSubmitButton(const Frame& frame, const QString& title, const Action& submit);
    /// A small grey button under the fields.
    void addLink(const Frame& frame, const QString& title, Qt::Alignment align, const Action& action);

    void requestCode(const QString& phone, const QString& type, const Action& sent,
                     const Action& failed = {});
    void checkCode(const QString& phone, const QString& code, const Action& accepted);

    // Callbacks for a request. They take the loading overlay away, and tell what went wrong: a refusal
    // through showRefusal(), any other failure in a toast.
    Action whenGranted(const Action& granted);
    OnError whenFailed(const Action& failed = {});
    /// Receives the user that a login, a registration or a reset brings. `store` runs whatever has become of
    /// the page, `carryOn` only while the page is open.
    OnReply whenLoggedIn(const StoreLogin& store, const Action& carryOn);

    /// A refusal, or a granted reply that brings no session.
    virtual void showRefusal(const RequestError& refusal);
};
