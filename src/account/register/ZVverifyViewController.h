#pragma once

#include "account/form/AccountPage.h"
#include "routes/AccountRoutes.h"

class TextField;

/// The first page of the two-page registration: the code that was just sent to the number.
class ZVverifyViewController : public AccountPage {
public:
    explicit ZVverifyViewController(const routes::VerifyNumber& opener) : phone(opener.my_iphoneNumStr) {}

protected:
    void viewDidLoad() override;

private:
    void layoutField();
    void layoutButtons();
    void pauseResending();
    void resend();
    void submit();

    const QString phone;
    TextField* my_verifyNumTextfiled = nullptr;
    Button* my_verifyNumbut = nullptr;
    Timer pause;
};
