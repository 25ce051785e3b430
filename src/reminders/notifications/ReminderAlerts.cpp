#include "reminders/notifications/ReminderAlerts.h"

#include "Common/Notifications.h"
#include "Common/shell/Reminders.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/Sound.h"
#include "reminders/notifications/ReminderPayloadRecord.h"

namespace {
/// Time for the application to come to the front before a page slides in.
constexpr Duration OpenDelay = 1600ms;
} // namespace

ReminderAlerts::ReminderAlerts()
{
    LocalNotifications::Received.observe({this, &ReminderAlerts::didReceiveLocalMessageForActive});
    LocalNotifications::Opened.observe({this, &ReminderAlerts::pushLocal});
}

void ReminderAlerts::pushLocal(const QJsonObject& userInfo)
{
    Clock::after(OpenDelay, {this, [userInfo] { Notifications::LocalPushVC.post(userInfo); }});
}

void ReminderAlerts::didReceiveLocalMessageForActive(const QJsonObject& userInfo)
{
    const auto payload = ReminderPayloadRecord::from(userInfo);
    const QString& type = payload.type;
    if (type == ReminderType::Medication) {
        Device::playAlert({.rings = payload.hasRing, .vibrates = payload.hasShake});
        if (payload.isLast)
            alert(userInfo, "已到计划用药时间，若需继续用药请重新设置计划用药时间", {"确定"});
        else
            alert(userInfo, "时间到了，快去用药吧！", {"打卡赢积分"});
    } else if (type == ReminderType::Examine) {
        Device::playAlert({.rings = true, .vibrates = true});
        alert(userInfo, "到时间做检查啦。", {"点击查看"});
    } else if (type == ReminderType::FetalMovement) {
        Device::playAlert({.rings = true, .vibrates = true});
        alert(userInfo, "孕妈妈，“数胎动”的时间到咯。", {"稍后再说", "立即开始"});
    }
}

void ReminderAlerts::alert(const QJsonObject& userInfo, const QString& message, const QStringList& buttons)
{
    const auto tapped = [userInfo, opening = buttons.size() - 1](int index, const QString&) {
        if (index == opening)
            shell::reminders().handleLocalNotificationWithUserInfo(userInfo);
    };
    showAlert({ReminderPayloadRecord::from(userInfo).timing, message, buttons, {this, tapped}});
}

void ReminderAlerts::showAlert(const UQLocalNotificationAlertModel& model)
{
    if (alertController && !alertController->isDismissed())
        alertController->dismiss(false);
    alertController =
        UQAlertController::showAlert(model.title, model.message, {}, model.buttons, model.tapBlock);
    alertController->outlivePage();
}
