#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

class PhoneCodeFields;

/// The first page of the password reset: the user proves the number with an SMS code.
class ZVforgetPaswdViewController : public AccountPage {
public:
    explicit ZVforgetPaswdViewController(const routes::ResetPassword& opener) : opener(opener) {}

protected:
    void viewDidLoad() override;

private:
    void layoutForm();
    void updateControls();

    void sendCode();
    void codeSent(const QString& phone);
    void submit();

    const routes::ResetPassword opener;
    PhoneCodeFields* fields = nullptr;
    Button* my_Nextbut = nullptr;
};
