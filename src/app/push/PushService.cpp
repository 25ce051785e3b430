#include "app/push/PushService.h"

#include "Common/identity/ZVCommonTool.h"
#include "api/DeviceCalls.h"
#include "api/PushMessageCalls.h"
#include "api/frame/MacLookup.h"
#include "platform/clients/PushClient.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/SystemNotifications.h"
#include "services/SystemSettings.h"

namespace {

constexpr auto SubscribedKey = "setxiaomiTag";
constexpr auto Topic = "open_jpush";

} // namespace

PushService::PushService()
{
    // Each payload is read here, once; what goes on from here is the message.
    PushClient::Received.observe({this, [this](const QJsonObject& payload) {
                                      const PushMessage message = PushMessage::of(payload);
                                      if (accept(message))
                                          router.didReceiveMessageOnUIApplicationStateActive(message);
                                  }});
    PushClient::Opened.observe({this, [this](const QJsonObject& payload) {
                                    const PushMessage message = PushMessage::of(payload);
                                    if (accept(message))
                                        router.didReceiveMessageForApns(message);
                                }});
    PushClient::CustomMessage.observe({this, [this](const QJsonObject& message) {
                                           router.networkDidReceiveMessage(PushMessage::of(message),
                                                                           PushMessage::ofExtras(message));
                                       }});
}

bool PushService::accept(const PushMessage& message)
{
    if (!message.serviceId.isEmpty())
        PushClient::reportOpened(message.serviceId);
    Device::setBadgeNumber(0);
    return !movieIsPlaying;
}

void PushService::didReceiveMessageForApns(const QJsonObject& payload)
{
    router.didReceiveMessageForApns(PushMessage::of(payload));
}

void PushService::configurePushAPI()
{
    PushClient::registerDevice({this, &PushService::didRegister}, {this, api::startGetMacRequest});
}

void PushService::didRegister(const QByteArray& deviceToken)
{
    ZVCommonTool::saveDeviceToken(deviceToken.toHex().toUpper());
    PushClient::bindDeviceToken(deviceToken, {this, &PushService::didBindToken});
    UserDefaults::set("NotifacationSetIsClose", true);
    api::startGetMacRequest();
    requestHospitalsl({});
}

void PushService::didBindToken()
{
    if (UserDefaults::flag(SubscribedKey))
        return;
    PushClient::subscribe(Topic, {this, [] { UserDefaults::set(SubscribedKey, true); }});
    HTTPRequest::uploadDeviceInfoNewWithSuccess({}, {});
}

QString PushService::registrationID() const
{
    return PushClient::registrationId();
}

void PushService::setAlias(const QString& alias)
{
    PushClient::setAlias(alias);
}

void PushService::requestHospitalsl(Callback<HospitalPush> done)
{
    if (hospitalPush > HospitalPush::NotAsked)
        return done(hospitalPush);

    const auto answered = [this, done](const PushState& reply) {
        const HospitalPush state = reply.hospitalPush;
        if (state != HospitalPush::Unreadable)
            hospitalPush = state;
        done(state);
    };
    HTTPRequest::getUserPushState({this, answered}, {this, [done] { done(HospitalPush::Unreadable); }});
}

void PushService::setWmRegId(const QString& id)
{
    if (!id.isEmpty())
        UserDefaults::set("xmregid", id);
}

void PushService::tagsAliasCallback(int resultCode)
{
    if (resultCode == 0)
        UserDefaults::set("zv_did_upload_jpush_tag", "YES");
}

void PushService::testPush()
{
    if (!PublicConfig::remoteNotificationHasOpen())
        PublicConfig::openRemoteNotification();
}
