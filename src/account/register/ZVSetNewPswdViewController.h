#pragma once

#include "account/register/RegistrationPage.h"

class TextField;

/// Registers a number whose SMS code has been accepted, with a password that is typed twice.
class ZVSetNewPswdViewController : public RegistrationPage {
public:
    explicit ZVSetNewPswdViewController(const routes::ChoosePassword& opener) : number(opener.number) {}

protected:
    ZVSetNewPswdViewController(const routes::VerifiedNumber& number, const Ending& ending)
        : number(number), ending(ending)
    {
    }

    void viewDidLoad() override;

private:
    TextField* addRow(qreal top, const QString& placeholder);

    const routes::VerifiedNumber number;
    const Ending ending;
};

/// The same page for a number that came through the SMS login.
class ZVPromptSetNewPswdViewController : public ZVSetNewPswdViewController {
public:
    explicit ZVPromptSetNewPswdViewController(const routes::PromptChoosePassword& opener);
};
