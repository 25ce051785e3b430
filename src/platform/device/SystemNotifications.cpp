#include "platform/device/SystemNotifications.h"

#include "platform/core/UserDefaults.h"
#include "platform/device/DesktopNotifier.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Simulator.h"

#include <QGuiApplication>

namespace {

constexpr auto DeniedKey = "device.notificationsDenied";

struct Badge {
    int number = 0;
};

} // namespace

bool Device::notificationsAllowed()
{
    return !configuration().isSimulated() || !UserDefaults::flag(DeniedKey);
}

void Device::simulateNotificationPermission(bool allowed)
{
    UserDefaults::set(DeniedKey, !allowed);
}

void Device::openNotificationSettings()
{
    if (!configuration().isSimulated())
        return;
    const auto choose = [](bool allowed) {
        return Action(appLifetime(), [allowed] {
            simulateNotificationPermission(allowed);
            enterForeground();
        });
    };
    // On a phone the user leaves the application for this, and pages look again when it returns.
    enterBackground();
    Simulator::ask(
        "系统设置", "是否允许 Quorin健康 发送通知？",
        {{"允许通知", choose(true)}, {"关闭通知", choose(false)}, {"返回", choose(notificationsAllowed())}});
}

void Device::showNotification(const QString& text, const QString& actionTitle, Action opened)
{
    if (!notificationsAllowed())
        return;
    // The notification may be on show in two places, and opens once.
    const Action open{appLifetime(), [pending = std::make_shared<Action>(std::move(opened))] {
                          enterForeground();
                          std::exchange(*pending, {})();
                      }};
    if (hasDesktop())
        shared<DesktopNotifier>().show(text, actionTitle, open);
    if (configuration().isSimulated())
        Simulator::notice("系统通知", text, open);
}

int Device::badgeNumber()
{
    return shared<Badge>().number;
}

void Device::setBadgeNumber(int number)
{
    if (std::exchange(shared<Badge>().number, number) != number && hasDesktop())
        shared<DesktopNotifier>().setBadge(number);
}

bool Device::hasDesktop()
{
    return QGuiApplication::platformName() != "offscreen";
}
