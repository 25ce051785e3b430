#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

/// Congratulates the new user, and returns to where the registration began.
class RegisterSuccessViewController : public AccountPage {
public:
    explicit RegisterSuccessViewController(const routes::RegisterSuccess& opener) : opener(opener) {}

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    void layoutView();
    void btnClick();

    const routes::RegisterSuccess opener;
    bool hasCongratulated = false;
};
