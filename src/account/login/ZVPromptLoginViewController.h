#pragma once

#include "routes/AccountRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class CodeButton;
class PhoneField;
class TextField;

/// Login with a mobile number and an SMS code. A number without an account is registered on the way.
class ZVPromptLoginViewController : public ZVSuperViewController {
public:
    explicit ZVPromptLoginViewController(const routes::PromptLogin& opener) : opener(opener) {}

protected:
    void viewDidLoad() override;
    void didLeaveStack() override;

private:
    void layoutFields(View& form);
    void layoutActions(View& form);
    void layoutAgreement(View& form);
    void restoreLastNumber();
    void updateButtons();

    void sendCode();
    void codeAnswered(const QString& phone, const QJsonValue& reply);
    void codeFailed(const QString& reason);

    void logIn();
    void loginAnswered(const QString& phone, const QJsonValue& reply);
    void loginFailed(const QString& reason);
    void carryOn();
    void returnToOpener();
    void openPasswordLogin();

    const routes::PromptLogin opener;
    PhoneField* phoneTextField = nullptr;
    TextField* verTextField = nullptr;
    CodeButton* my_verifyNumbut = nullptr;
    Button* my_Nextbut = nullptr;
};
