#pragma once

#include "account/register/RegistrationPage.h"

class CodeButton;
class TextField;

/// Registration on one page: number, SMS code, password and agreement.
class ZVRegsterViewController : public RegistrationPage {
public:
    explicit ZVRegsterViewController(const routes::Register& opener) : opener(opener) {}

protected:
    void viewDidLoad() override;

private:
    void layoutBackdrop();
    void layoutFields();
    TextField* addRow(int row, const QString& icon, const QString& placeholder);
    void layoutCodeButton();
    void layoutAgreement();
    void layoutRegisterButton();
    void updateButtons();

    void sendCode();
    void submit();

    const routes::Register opener;
    TextField* phoneTextField = nullptr;
    TextField* verTextField = nullptr;
    TextField* passwordTextField = nullptr;
    TextField* confirmPasswordTextField = nullptr;
    CodeButton* my_verifyNumbut = nullptr;
    Button* agreementBox = nullptr;
    Button* my_Nextbut = nullptr;
};
