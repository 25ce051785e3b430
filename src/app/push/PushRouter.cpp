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

void PushRouter::didReceiveMessageForApns(const QJsonObject& payload)
{
    using enum PushRoute::Delivery;
    const PushMessage message = PushMessage::of(payload);
    const PushRoute::Delivery delivery = pushRouteOf(message.type).delivery;
    if (delivery != Acts && !routes::mainNav())
        return keptForHome.append({this, [this, payload] { didReceiveMessageForApns(payload); }});
    switch (delivery) {
    case Acts:
    case AtOnce:
        return UQRemoteNotificationManager::pushViewNav(routes::mainNav(), message);
    case FromHome:
        return showPushView(message);
    case HandedOnFromHome:
        Clock::after(ReturnHomeDelay, {this, [] { shell::tabs().jumpHome(); }});
        return handToHome(payload);
    case HandedOn:
        return handToHome(payload);
    }
}

void PushRouter::didReceiveMessageOnUIApplicationStateActive(const QJsonObject& payload)
{
    const Action open{this, [this, payload] { didReceiveMessageForApns(payload); }};
    Clock::after(BannerDelay, {this, [this, payload, open] { banner.post(pushBannerText(payload), open); }});
}

void PushRouter::networkDidReceiveMessage(const QJsonObject& message)
{
    // The type and the address come with the extras, the texts with the message itself.
    PushMessage custom = PushMessage::of(message["extras"].toObject());
    if (pushRouteOf(custom.type).delivery != PushRoute::Delivery::Acts)
        return showPushView(PushMessage::of(message));
    const PushMessage texts = PushMessage::of(message);
    custom.title = texts.title;
    custom.content = texts.content;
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

void PushRouter::handToHome(const QJsonObject& payload)
{
    Clock::after(OpenDelay, {this, [payload] { Notifications::PushHealthVC.post(payload); }});
}
