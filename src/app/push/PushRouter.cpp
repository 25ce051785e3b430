#include "app/push/PushRouter.h"

#include "Common/Notifications.h"
#include "Common/shell/Tabs.h"
#include "routes/Routes.h"
#include "services/PushTable.h"
#include "services/UQRemoteNotificationManager.h"

namespace {

constexpr Duration BannerDelay = 1s;
constexpr Duration ReturnHomeDelay = 1s;
/// By then the application has come to the front and the home tab is showing.
constexpr Duration OpenDelay = 1600ms;

} // namespace

void PushRouter::didReceiveMessageForApns(const PushMessage& message)
{
    using enum PushRoute::Delivery;
    const PushRoute::Delivery delivery = pushRouteOf(message.type).delivery;
    if (delivery != Acts && !routes::mainNav())
        return keptForHome.append({this, [this, message] { didReceiveMessageForApns(message); }});
    switch (delivery) {
    case Acts:
    case AtOnce:
        return UQRemoteNotificationManager::pushViewNav(routes::mainNav(), message);
    case FromHome:
        return showPushView(message);
    case HandedOnFromHome:
        Clock::after(ReturnHomeDelay, {this, [] { shell::tabs().jumpHome(); }});
        return handToHome(message);
    case HandedOn:
        return handToHome(message);
    }
}

void PushRouter::didReceiveMessageOnUIApplicationStateActive(const PushMessage& message)
{
    const Action open{this, [this, message] { didReceiveMessageForApns(message); }};
    Clock::after(BannerDelay, {this, [this, message, open] { banner.post(pushBannerText(message), open); }});
}

void PushRouter::networkDidReceiveMessage(const PushMessage& message, const PushMessage& extras)
{
    if (pushRouteOf(extras.type).delivery != PushRoute::Delivery::Acts)
        return showPushView(message);
    // The texts are the message's own.
    PushMessage custom = extras;
    custom.title = message.title;
    custom.content = message.content;
    UQRemoteNotificationManager::pushViewNav(routes::mainNav(), custom);
}

void PushRouter::homeIsShown()
{
    for (const Action& route : std::exchange(keptForHome, {}))
        route();
}

void PushRouter::showPushView(const PushMessage& message)
{
    if (!routes::mainNav())
        return keptForHome.append({this, [this, message] { showPushView(message); }});
    shell::tabs().jumpHome();
    Clock::after(OpenDelay, {this, [message] {
                                 if (!routes::mainNav())
                                     return;
                                 if (Page* page = pushPageOf(message))
                                     routes::mainNav()->push(page);
                             }});
}

void PushRouter::handToHome(const PushMessage& message)
{
    Clock::after(OpenDelay, {this, [message] { Notifications::PushHealthVC.post(message); }});
}
