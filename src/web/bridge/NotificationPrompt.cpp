#include "web/bridge/NotificationPrompt.h"

#include "Common/shell/Push.h"
#include "platform/controls/Alert.h"
#include "platform/core/Runtime.h"
#include "routes/MineRoutes.h"
#include "services/SystemSettings.h"

namespace {

struct NotificationPromptState {
    bool wasShown = false;
};

void showOnce(const QString& title, const QString& content)
{
    if (std::exchange(shared<NotificationPromptState>().wasShown, true))
        return;
    const Action openSettings{appLifetime(), [] { routes::push(routes::PushSettings{}); }};
    showAlert(title, content, {AlertAction::cancel("以后再说"), {"立即设置", openSettings}});
}

} // namespace

void promptForNotifications(const QString& title, const QString& content)
{
    if (shared<NotificationPromptState>().wasShown)
        return;
    if (!PublicConfig::remoteNotificationHasOpen())
        return showOnce(title, content);
    shell::push().requestHospitalsl({appLifetime(), [title, content](HospitalPush state) {
                                         if (state == HospitalPush::Off)
                                             showOnce(title, content);
                                     }});
}
