#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

class PhoneCodeFields;

/// Login with a mobile number and an SMS code. A number without an account is registered on the way.
class ZVPromptLoginViewController : public AccountPage {
public:
    explicit ZVPromptLoginViewController(const routes::PromptLogin& opener) : opener(opener) {}

    /// Takes the whole number that the user typed on another login page.
    void takeNumber(const QString& phone);

protected:
    void viewDidLoad() override;
    void didLeaveStack() override;

private:
    void layoutForm();
    void layoutAgreement();
    void restoreLastNumber();
    void updateButtons();

    void sendCode();
    void codeSent(const QString& phone);
    void codeFailed();

    void logIn();
    void carryOn();
    void openPasswordLogin();

    const routes::PromptLogin opener;
    PhoneCodeFields* fields = nullptr;
    Button* my_Nextbut = nullptr;
};
