#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

/// A page that ends a registration, and leads to the success page.
class RegistrationPage : public AccountPage {
protected:
    /// What differs between the ways to register.
    struct Ending {
        /// Runs when the session has been stored, even if the page has been closed.
        std::function<void()> followUp;
        /// Leaves the opener's action to the success page, in place of running it at once.
        bool tellsOpenerLast = false;
    };

    /// Checks the passwords, and has the account made.
    void registerNumber(const routes::VerifiedNumber& number, const QString& password,
                        const QString& confirmation, const Ending& ending);
};
