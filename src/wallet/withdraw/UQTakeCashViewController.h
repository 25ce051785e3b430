#pragma once

#include "ui/page/ZVSuperViewController.h"

class Hud;
class TextField;

/// Moves balance to the user's Alipay account: the account and the balance come from the server, the
/// amount is typed with at most two decimals and may be at most the balance.
class UQTakeCashViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void layOut();
    void requestData();
    void onSubmit();
    void submitted();
    /// The answer was lost, so the money may or may not have gone: the user is sent to the flows.
    void unconfirmed();
    /// Back to the page that opened the withdrawal, where the balance's flows are.
    void leave();
    void dismissLoading();
    void showBalance();
    void showAccountFromStart();

    View* accountView = nullptr;
    TextField* accountTextField = nullptr;
    View* cashView = nullptr;
    TextField* cashTextField = nullptr;
    Label* balanceLabel = nullptr;
    Button* submitButton = nullptr;

    /// Kept in cents, so that the whole balance compares as equal to itself; none until it has come.
    std::optional<qint64> restCents;
    QPointer<Hud> loading;
};
