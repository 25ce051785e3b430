#include "home/page/PayloadHandOff.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Reminders.h"
#include "platform/core/Clock.h"
#include "platform/pages/NavigationStack.h"
#include "routes/AccountRoutes.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "services/PushTable.h"
#include "services/UQRemoteNotificationManager.h"

PayloadHandOff::PayloadHandOff()
{
    Notifications::PushHealthVC.observe({this, &PayloadHandOff::getInfo});
    Notifications::LocalPushVC.observe({this, &PayloadHandOff::getLocalInfo});
    Notifications::AutoLoaingResult.observe({this, &PayloadHandOff::loginResult});
}

void PayloadHandOff::getInfo(const PushMessage& message)
{
    if (!pushRouteOf(message.type).waitsForLogin)
        UQRemoteNotificationManager::pushViewNav(routes::mainNav(), message);
    else if (shell::myCenter().login_type() == LoginType::LoggingIn)
        pushDic = message;
    else
        openAfterLogin(message);
}

void PayloadHandOff::getLocalInfo(const QJsonObject& userInfo)
{
    localPushDic = userInfo;
    if (shell::myCenter().login_type() != LoginType::LoggingIn)
        pushLocalView();
}

void PayloadHandOff::loginResult()
{
    if (!pushDic && !localPushDic)
        return;
    onWaitEnded();
    if (const auto message = std::exchange(pushDic, std::nullopt))
        openAfterLogin(*message);
    if (shell::myCenter().login_type() == LoginType::LoggedIn)
        pushLocalView();
}

void PayloadHandOff::pushLocalView()
{
    if (const auto userInfo = std::exchange(localPushDic, std::nullopt))
        shell::reminders().handleLocalNotificationWithUserInfo(*userInfo);
}

void PayloadHandOff::openAfterLogin(const PushMessage& message)
{
    if (!ZVUser_Info::hasLogin() && PublicConfig::isCurentLoginVC()) {
        // The account pages leave together once the user has logged in; the lowest stays while the user steps
        // between them.
        NavigationStack* const stack = routes::mainNav();
        Page* const loginPage = routes::find<routes::PromptLogin>(stack);
        const bool watching = awaitingLoginPage.has_value();
        awaitingLoginPage = message;
        if (!watching)
            connect(loginPage ? loginPage : stack->topPage(), &QObject::destroyed, this,
                    &PayloadHandOff::loginPageLeft);
        return;
    }
    const Action open{this,
                      [message] { UQRemoteNotificationManager::pushViewNav(routes::mainNav(), message); }};
    PublicConfig::authenticateRun(open, Action{}, routes::mainNav());
}

void PayloadHandOff::loginPageLeft()
{
    const auto message = std::exchange(awaitingLoginPage, std::nullopt);
    if (message && ZVUser_Info::hasLogin())
        Clock::after(0ms, {this, [message] {
                               UQRemoteNotificationManager::pushViewNav(routes::mainNav(), *message);
                           }});
}
