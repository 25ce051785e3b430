#pragma once

#include "platform/core/NotificationCenter.h"

#include <QJsonObject>

/// The push-message service. Registration fails unless the device is simulated, where messages come
/// from the `push` device event. No callback runs from inside the call that it was given to.
namespace PushClient {

void registerDevice(Callback<const QByteArray&> gotDeviceToken, Action failed);
/// `bound` and `subscribed` run on success only.
void bindDeviceToken(const QByteArray& token, Action bound);
void subscribe(const QString& topic, Action subscribed);
void unsubscribe(const QString& topic, Action unsubscribed);
/// Empty until a token is bound.
QString registrationId();

void setAlias(const QString& alias);
void reportOpened(const QString& messageId);

/// A message arrived while the application was active.
inline constexpr Notification<QJsonObject> Received{"pushReceived"};
/// The user opened the notification of a message that arrived in the background.
inline constexpr Notification<QJsonObject> Opened{"pushOpened"};
/// A message of the service's own channel, with `title`, `content` and `extras`.
inline constexpr Notification<QJsonObject> CustomMessage{"pushCustomMessage"};

/// A message reaches the simulated device.
void simulateMessage(const QJsonObject& payload);

/// What the simulated service has been told in this run.
struct Account {
    QString alias;
    QStringList topics;
    QStringList openedMessages;
};
Account simulatedAccount();

} // namespace PushClient
