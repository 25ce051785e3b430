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
    void dismissLoading();

    View* accountView = nullptr;
    TextField* accountTextField = nullptr;
    View* cashView = nullptr;
    TextField* cashTextField = nullptr;
    Label* balanceLabel = nullptr;
    Button* submitButton = nullptr;

    /// Kept in cents, so that the whole balance compares as equal to itself.
    qint64 restCents = 0;
    /// The amount as last accepted, which the next keystroke is judged against.
    QString amountText;
    QPointer<Hud> loading;
};
