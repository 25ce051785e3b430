#include "home/page/PayloadHandOff.h"

#include "Common/Notifications.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Reminders.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "services/PushTable.h"

PayloadHandOff::PayloadHandOff()
{
    Notifications::PushHealthVC.observe({this, &PayloadHandOff::getInfo});
    Notifications::LocalPushVC.observe({this, &PayloadHandOff::getLocalInfo});
    Notifications::AutoLoaingResult.observe({this, &PayloadHandOff::loginResult});
}

void PayloadHandOff::getInfo(const QJsonObject& payload)
{
    const PushMessage message = PushMessage::of(payload);
    const LoginType login = shell::myCenter().login_type();
    if (!pushRouteOf(message.type).waitsForLogin || login == LoginType::LoggedIn)
        openPushMessage(message, routes::mainNav());
    else if (login == LoginType::LoggingIn)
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
    if (shell::myCenter().login_type() == LoginType::LoggedIn) {
        pushView();
        pushLocalView();
    } else if (pushDic) {
        openAfterLogin(*pushDic);
    }
    pushDic.reset();
}

void PayloadHandOff::pushView()
{
    if (const auto message = std::exchange(pushDic, std::nullopt))
        openPushMessage(*message, routes::mainNav());
}

void PayloadHandOff::pushLocalView()
{
    if (const auto userInfo = std::exchange(localPushDic, std::nullopt))
        shell::reminders().handleLocalNotificationWithUserInfo(*userInfo);
}

void PayloadHandOff::openAfterLogin(const PushMessage& message)
{
    const Action open{this, [message] { openPushMessage(message, routes::mainNav()); }};
    PublicConfig::authenticateRun(open, Action{}, routes::mainNav());
}
