#include "api/DeviceCalls.h"

#include "Common/identity/ZVCommonTool.h"
#include "api/frame/Call.h"
#include "api/frame/MacLookup.h"
#include "api/frame/Position.h"
#include "platform/device/Identity.h"

#include <QJsonDocument>

using namespace api;

namespace {

Call deviceUpload()
{
    return get(Change, Base::App, "deviceinfo/upload.html",
               {{"deviceid", Current::DeviceId}, {"imsi", ZVCommonTool::getIdfaString()}});
}

} // namespace

void HTTPRequest::getAppVersionSuccess(OnRecord<ZVAppVersionModel> success, OnError failure)
{
    const QJsonObject question{
        {"data", QJsonObject{{"app_os", "ios"}, {"sn", currentValue(Current::Serial)}}}};
    const QString text = QJsonDocument(question).toJson(QJsonDocument::Compact);
    get(Read, Base::Main, "app_getAppVersion.html", {{"jsonString", text}})
        .refusal(ServerFault)
        .record(success, failure);
}

void HTTPRequest::uploadDeviceInfoNewWithSuccess(Action success, OnError failure)
{
    const auto upload = [success, failure](const QString& mac) {
        const Position position = lastPosition().value_or(Position{});
        deviceUpload()
            .query({{"imei", ZVCommonTool::getDeviceToken()},
                    {"phone_model", Device::model()},
                    common::platformOs,
                    {"mac", mac},
                    common::sn,
                    {"channel", "Uyiqjy_ohhstore"},
                    {"jPushid", Current::PushId},
                    common::appVersion,
                    {"station_x", position.longitude},
                    {"station_y", position.latitude}})
            .refusal("访问接口出错")
            .done(success, failure);
    };
    startGetMacRequestExt({appLifetime(), upload});
}

void HTTPRequest::uploadDeviceInfoByDeviceTokenSuccess(Action success, OnError failure)
{
    const QString pushToken = ZVCommonTool::getDeviceToken();
    if (pushToken.isEmpty())
        return failure(RequestError::refusal(TryAgainLater));
    deviceUpload()
        .query({{"phone_model", Device::model()},
                common::platformOs,
                {"mac", pushToken},
                {"jPushid", Current::PushId}})
        .refusal(ServerFault)
        .done(success, failure);
}
