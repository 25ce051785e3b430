#include "mine/center/LoginKeeper.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Network.h"
#include "Common/shell/Reminders.h"
#include "account/login/LoginReply.h"
#include "account/login/LoginSteps.h"
#include "api/AccountCalls.h"
#include "api/NetworkAccessCalls.h"
#include "mine/center/MyCenterFigures.h"
#include "platform/core/Clock.h"
#include "services/HealthTasks.h"
#include "ui/factory/Prompts.h"
#include "ui/overlays/Messages.h"

namespace {

void storeSpeedStatus(const ZVUserNetInfo& status)
{
    if (ZVUser_Info::hasLogin())
        ZVUser_Info::getUserInfo().isSpeedStatus = status.is_speed;
}

} // namespace

LoginKeeper::LoginKeeper()
{
    Notifications::AutoLogin.observe({this, &LoginKeeper::startLoginRequest});
    Notifications::LoginOldData.observe({this, &LoginKeeper::announceSession});
    Notifications::LoginOut.observe({this, &LoginKeeper::checkLogin});
}

void LoginKeeper::setLogin_type(LoginType type)
{
    phase = type;
    Notifications::UserStatusChanged.post();
}

void LoginKeeper::checkLogin()
{
    shared<MyCenterFigures>().loginStatusChange();
}

void LoginKeeper::doLoginSueccs(const QJsonObject& user)
{
    ZVUser_Info::getUserInfo().loadData(user);
    announceSession();
    HTTPRequest::getUserNetworkSpeed({this, storeSpeedStatus}, {});
}

void LoginKeeper::announceSession()
{
    shell::network().startNetWorkRequest();
    setLogin_type(LoginType::LoggedIn);
    checkLogin();
    // A login page that makes the offer itself goes first, and that counts as today's.
    Clock::after(0ms, {this, [] { shell::network().showzyPrompt(); }});
    Notifications::LoginStatusChange.post();
    checkLogin();
    if (ZVUser_Info::hasLogin())
        shell::reminders().scheduleLocalNotificationWhenLogin();
}

void LoginKeeper::startLoginRequest()
{
    if (std::exchange(hasTriedAutomaticLogin, true))
        return;
    // There is no password after a login by SMS code, nor on a system without a keyring.
    const QString password = ZVCommonTool::getPassword();
    if (ZVCommonTool::getAlias().isEmpty() || password.isEmpty())
        return;

    setLogin_type(LoginType::LoggingIn);
    const auto failed = [this](const RequestError& error) {
        if (error.isRefusal())
            return automaticLoginRefused(error);
        if (page)
            toast(error.message());
        automaticLoginFailed();
    };
    HTTPRequest::loginWithUser_id(ZVCommonTool::getUserName(), password,
                                  {this, &LoginKeeper::automaticLoginAnswered}, {this, failed});
}

void LoginKeeper::automaticLoginAnswered(const QJsonValue& user)
{
    if (grantsLogin(user))
        return automaticLoginGranted(user);
    automaticLoginRefused({});
}

void LoginKeeper::automaticLoginRefused(const RequestError& refusal)
{
    if (page && refusal.refusedWith(LoginRefusal::WrongPassword))
        toast("密码不正确，您可以通过“忘记密码”找回");
    else if (page)
        showError(refusal.errorMsg, page);
    // Only a refusal silences the reminders: a patient without a network still needs them.
    shell::reminders().cancelAllNotificationWhenLogout();
    automaticLoginFailed();
}

void LoginKeeper::automaticLoginGranted(const QJsonValue& user)
{
    ZVUser_Info::getUserInfo().loadData(user);
    setLogin_type(LoginType::LoggedIn);
    LoginSteps::registerPushAlias(ZVCommonTool::getUserName());
    if (page)
        showSuccess("自动登录成功", page);
    shell::reminders().scheduleLocalNotificationWhenLogin();
    Notifications::LoginSuccess.post();
    Notifications::ShowNavBar.post();
    Notifications::LoginStatusChange.post();
    PublicConfig::requestHealthTaskList();
    ComponentsFactory::setTokenInvalidViewIsShow(false);
    checkLogin();
    endAutomaticLogin();
}

void LoginKeeper::automaticLoginFailed()
{
    setLogin_type(LoginType::AutomaticLoginFailed);
    shell::network().loginFinish(true);
    endAutomaticLogin();
}

void LoginKeeper::endAutomaticLogin()
{
    Notifications::AutoLoaingResult.post();
    shell::network().startNetWorkRequest();
}
