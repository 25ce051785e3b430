#include "home/page/PayloadHandOff.h"

#include "Common/Notifications.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/PushPages.h"
#include "Common/shell/Reminders.h"
#include "routes/Routes.h"

PayloadHandOff::PayloadHandOff()
{
    Notifications::PushHealthVC.observe({this, &PayloadHandOff::getInfo});
    Notifications::LocalPushVC.observe({this, &PayloadHandOff::getLocalInfo});
    Notifications::AutoLoaingResult.observe({this, &PayloadHandOff::loginResult});
}

void PayloadHandOff::getInfo(const QJsonObject& payload)
{
    pushDic = payload;
    const LoginType login = shell::myCenter().login_type();
    if (login == LoginType::LoggedIn)
        pushView();
    else if (login == LoginType::AutomaticLoginFailed)
        pushDic.reset();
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
    if (shell::myCenter().login_type() == LoginType::LoggedIn) {
        pushView();
        pushLocalView();
    }
    pushDic.reset();
}

void PayloadHandOff::pushView()
{
    if (const auto payload = std::exchange(pushDic, std::nullopt))
        shell::pushPages().pushViewNav(routes::mainNav(), *payload);
}

void PayloadHandOff::pushLocalView()
{
    if (const auto userInfo = std::exchange(localPushDic, std::nullopt))
        shell::reminders().handleLocalNotificationWithUserInfo(*userInfo);
}
