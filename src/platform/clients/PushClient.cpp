#include "platform/clients/PushClient.h"

#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/Identity.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/SystemNotifications.h"

#include <QCryptographicHash>

namespace {

constexpr auto RegistrationIdKey = "push.registrationId";
constexpr int RegistrationIdBytes = 10;

bool isAvailable()
{
    return configuration().isSimulated();
}

QByteArray digest(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace

void PushClient::registerDevice(Callback<const QByteArray&> gotDeviceToken, Action failed)
{
    if (!isAvailable())
        return Clock::after(0ms, failed);
    const QByteArray token = digest(Device::vendorIdentifier().toUtf8());
    Clock::after(0ms, {appLifetime(), [=] { gotDeviceToken(token); }});
}

void PushClient::bindDeviceToken(const QByteArray& token, Action bound)
{
    if (!isAvailable())
        return;
    UserDefaults::set(RegistrationIdKey, QString(digest(token).left(RegistrationIdBytes).toHex()));
    Clock::after(0ms, bound);
}

void PushClient::subscribe(const QString& topic, Action subscribed)
{
    if (!isAvailable())
        return;
    shared<Account>().topics << topic;
    Clock::after(0ms, subscribed);
}

void PushClient::unsubscribe(const QString& topic, Action unsubscribed)
{
    if (!isAvailable())
        return;
    shared<Account>().topics.removeAll(topic);
    Clock::after(0ms, unsubscribed);
}

QString PushClient::registrationId()
{
    return isAvailable() ? UserDefaults::text(RegistrationIdKey) : QString();
}

void PushClient::setAlias(const QString& alias)
{
    if (isAvailable())
        shared<Account>().alias = alias;
}

void PushClient::reportOpened(const QString& messageId)
{
    if (isAvailable())
        shared<Account>().openedMessages << messageId;
}

void PushClient::simulateMessage(const QJsonObject& payload)
{
    if (Device::isActive())
        return Received.post(payload);
    const QJsonValue display = payload["aps"];
    Device::setBadgeNumber(display["badge"].toInt(Device::badgeNumber()));
    Device::showNotification(display["alert"].toString(payload["content"].toString("您有一条新消息")), "显示",
                             {appLifetime(), [payload] { Opened.post(payload); }});
}

PushClient::Account PushClient::simulatedAccount()
{
    return shared<Account>();
}
