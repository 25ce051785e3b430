#pragma once

#include "app/push/PushBanner.h"

#include <QJsonObject>

/// Decides where a push message leads, and when.
class PushRouter : public QObject {
public:
    /// The user has opened the message.
    void didReceiveMessageForApns(const QJsonObject& payload);
    /// Announces the message in the banner, from which the user may open it.
    void didReceiveMessageOnUIApplicationStateActive(const QJsonObject& payload);
    /// A message of the push service's own channel, which acts at once.
    void networkDidReceiveMessage(const QJsonObject& message);

private:
    void showPushView(const QJsonObject& payload);
    void handToHome(const QJsonObject& payload);
    void doWebViewAction(const QString& url, const QString& content, const QString& title);

    PushBanner banner;
};
