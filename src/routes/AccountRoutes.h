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
struct ResetPassword {};

/// UQMyAccountVC: the accounts that are bound to the user's.
struct MyAccount {};

/// ZVRegisterProtocolViewController: the registration agreement.
struct Agreement {};

/// UQUserTagsSelectVC: a new user picks an avatar, a nickname and interests.
struct NewUserProfile {};

} // namespace routes
