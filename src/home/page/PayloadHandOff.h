#pragma once

#include "platform/core/Callback.h"

#include <QJsonObject>

/// Holds the payloads of tapped push messages and reminders until the user's login is settled, and then
/// has their pages opened, each once.
class PayloadHandOff : public QObject {
public:
    PayloadHandOff();

    /// The automatic login that a payload waited for has ended.
    Action onWaitEnded;

private:
    void getInfo(const QJsonObject& payload);
    void getLocalInfo(const QJsonObject& userInfo);
    void loginResult();
    void pushView();
    void pushLocalView();

    std::optional<QJsonObject> pushDic;
    std::optional<QJsonObject> localPushDic;
};
