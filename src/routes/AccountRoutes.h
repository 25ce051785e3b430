#pragma once

#include "routes/Routes.h"

#include <QJsonObject>

namespace routes {

/// ZVPromptLoginViewController: login by SMS code. It reports to shell::myCenter() and shell::home() itself.
struct PromptLogin {
    /// After a login, once the page is on its way out.
    Action loginSuccess;
    /// As soon as the login is stored.
    Action loginSuccessBlock;
    /// When the user leaves without logging in.
    Action waiverSuccess;
    /// Further parameters of the login request.
    QJsonObject loginParaDic;
    /// The number to begin with, in place of the last login's.
    QString phone;
};

/// ZVLoginViewController: login by password.
struct PasswordLogin {
    Action loginSuccess;
    Action waiverSuccess;
    QJsonObject loginParaDic;
};

/// UQMyInfoController: the user's own profile.
struct MyInfo {};

/// ZVforgetPaswdViewController: sets a new password by SMS code.
struct ResetPassword {
    /// The number to begin with; without one, that of the last login.
    QString my_DefiphoneNumStr;
    QJsonObject loginParaDic;
    /// The reset has logged the user in.
    Action loginSuccessBlock;
};

/// What the page that asks for a password is handed by the one that has had the SMS code accepted.
struct VerifiedNumber {
    QString my_iphoneNumStr;
    QString my_verifyNumStr;
    QJsonObject loginParaDic;
    Action loginSuccessBlock;
};

/// ZVReSetPwdViewController: the second page of the reset.
struct ReplacePassword {
    VerifiedNumber number;
};

/// ZVRegsterViewController: registration on one page.
struct Register {
    QJsonObject loginParaDic;
    Action loginSuccessBlock;
};

/// ZVverifyViewController: the first page of the two-page registration. The opener has had the code sent.
struct VerifyNumber {
    QString my_iphoneNumStr;
};

/// ZVSetNewPswdViewController: its second page.
struct ChoosePassword {
    VerifiedNumber number;
};

/// ZVPromptSetNewPswdViewController: the same page for a number that came through the SMS login.
struct PromptChoosePassword {
    VerifiedNumber number;
};

/// RegisterSuccessViewController.
struct RegisterSuccess {
    /// Runs once the page has returned to where the registration began.
    Action loginSuccessBlock;
};

/// UQEditNickNameController.
struct EditNickname {
    QString nickName;
};

/// UQMyAccountVC: the accounts that are bound to the user's.
struct MyAccount {};

/// ZVRegisterProtocolViewController: the registration agreement.
struct Agreement {};

/// UQUserTagsSelectVC: a new user picks an avatar, a nickname and interests.
struct NewUserProfile {};

} // namespace routes
