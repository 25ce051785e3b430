#include "platform/device/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";
constexpr auto ApplicationName = "Quorin健康";
constexpr uint ReplacesNothing = 0;
constexpr int StaysUntilDismissed = 0;

} // namespace

DesktopNotifier::DesktopNotifier()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Service, "ActionInvoked", this, SLOT(actionInvoked(uint)));
    bus.connect(Service, Path, Service, "NotificationClosed", this, SLOT(notificationClosed(uint)));
}

void DesktopNotifier::show(const QString& text, const QString& actionTitle, const Action& opened)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, "Notify");
    call.setArguments({ApplicationName, ReplacesNothing, QString(), ApplicationName, text.toHtmlEscaped(),
                       QStringList{"default", actionTitle}, QVariantMap(), StaysUntilDismissed});
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, opened] {
        watcher->deleteLater();
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isError())
            qWarning() << "The desktop took no notification:" << reply.error().message();
        else
            openers[reply.value()] = opened;
    });
}

void DesktopNotifier::setBadge(int number)
{
    QDBusMessage update =
        QDBusMessage::createSignal("/quorin", "com.canonical.Unity.LauncherEntry", "Update");
    update.setArguments({"application://quorin.desktop",
                         QVariantMap{{"count", qint64(number)}, {"count-visible", number > 0}}});
    QDBusConnection::sessionBus().send(update);
}
