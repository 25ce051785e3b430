#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQNetMangerModel.h"
#include "platform/core/NotificationCenter.h"

#include <QJsonObject>

/// The "type" of a prompt for the home page.
enum class NetPrompt { PoorRate = 1, Limited = 2, Connected = 3, SpedUp = 200 };

/// Decides what the user is told about the network on a partner hospital's Wi-Fi.
namespace UQNetMangerTool {

/// Asks whether access is open, probes the Internet, and raises the prompt or alert that fits.
void startGetOnlineRequest();

/// The result of the last online check on the hospital's Wi-Fi; empty off that Wi-Fi.
UQNetMangerModel onlineState();
/// Keeps a result, and posts OnlineStateChanged when it differs from the last.
void keepOnlineState(const UQNetMangerModel& record);
/// Forgets the result on leaving the hospital's Wi-Fi, without a word.
void forgetOnlineState();

/// Whether the page at partners/internet_probe answers with status 200.
void pingHasNet(OnFlag done);
/// The outcome of the last probe.
bool hasnet();
void setNetStatus(bool reachable);

/// Has the home page work out its prompt from the online state.
void showNetPrompt();
void showNetPromptDic(const QJsonObject& prompt);
QJsonObject getDicByType(NetPrompt type, const QString& title);
void showDataBylimit(bool limited);

} // namespace UQNetMangerTool

namespace Notifications {
/// An online check has changed UQNetMangerTool::onlineState().
inline constexpr Notification<> OnlineStateChanged{"ifNetOpenRequest"};
} // namespace Notifications
