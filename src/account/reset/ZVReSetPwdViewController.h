#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

class TextField;

/// The second page of the password reset: the new password, with which the user is also logged in.
class ZVReSetPwdViewController : public AccountPage {
public:
    explicit ZVReSetPwdViewController(const routes::ReplacePassword& opener) : number(opener.number) {}

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    void submit();
    void leave();

    const routes::VerifiedNumber number;
    TextField* my_PasswdTextfiled = nullptr;
};
