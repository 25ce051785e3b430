#pragma once

#include "Common/session/LocalLogout.h"
#include "platform/controls/Alert.h"

namespace ComponentsFactory {

/// Reports the button's place: cancel first, then the others.
Alert* showAlertViewTitle(const QString& title, const QString& message, Callback<int> onTap,
                          const QString& cancelTitle, const QStringList& otherTitles = {});
/// Asks before a download over the mobile network.
Alert* showNetAlert(Action confirmed, Action declined = {});
/// Says that the account is in use elsewhere, and logs out at once. Callers show it only while
/// tokenInvalidViewIsShow() is false; it sets that flag.
Alert* showTokenLoseAlert(Action onLogInAgain);
/// Whether that alert has been shown since the last login, or the last request that a login answered.
bool tokenInvalidViewIsShow();
void setTokenInvalidViewIsShow(bool shown);

/// Logs out and opens the login page.
void tokenInvalid();
/// Says so over the view when there is no network.
void judgeNetWork(View* view);

} // namespace ComponentsFactory
