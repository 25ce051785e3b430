#pragma once

#include "models/PushMessage.h"
#include "platform/core/Callback.h"

/// Holds tapped push messages and reminders while the automatic login runs, and then has their pages opened,
/// each once. A message whose page is the user's own leads a visitor to the login page, or waits for the one
/// already in front: it opens once that has logged the user in and gone, and lapses if it goes without a
/// login.
class PayloadHandOff : public QObject {
public:
    PayloadHandOff();

    /// The automatic login that a payload waited for has ended.
    Action onWaitEnded;

private:
    void getInfo(const PushMessage& message);
    void getLocalInfo(const QJsonObject& userInfo);
    void loginResult();
    void pushLocalView();
    /// Opens the message's page for a logged-in user, and the login page, which then opens it, for anyone
    /// else.
    void openAfterLogin(const PushMessage& message);
    void loginPageLeft();

    std::optional<PushMessage> pushDic;
    std::optional<PushMessage> awaitingLoginPage;
    std::optional<QJsonObject> localPushDic;
};
