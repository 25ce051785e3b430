#pragma once

#include "platform/core/Callback.h"

#include <QHash>

/// The desktop's notification service and launcher badge, over D-Bus, which delivers signals to slots only.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    DesktopNotifier();

    void show(const QString& text, const QString& actionTitle, const Action& opened);
    void setBadge(int number);

private Q_SLOTS:
    void actionInvoked(uint id) { openers.take(id)(); }
    void notificationClosed(uint id) { openers.remove(id); }

private:
    QHash<uint, Action> openers;
};
