#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

class PhoneField;
class TextField;

/// Login with a mobile number and a password.
class ZVLoginViewController : public AccountPage {
public:
    explicit ZVLoginViewController(const routes::PasswordLogin& opener) : opener(opener) {}

protected:
    void viewDidLoad() override;
    void didLeaveStack() override;
    void showRefusal(const RequestError& refusal) override;

private:
    void layoutFields();
    void layoutActions();
    void updateButton();

    void logIn();
    void openReset();
    void openSmsLogin();

    const routes::PasswordLogin opener;
    PhoneField* MyCenterTextfiled = nullptr;
    TextField* MyPasswdTextfiled = nullptr;
    Button* nexBut = nullptr;
    /// Wrong passwords since the user was last pointed to the reset.
    int notforGetpwd = 0;
};
