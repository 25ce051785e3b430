#include "api/UserLogCalls.h"

#include "Common/identity/ZVCommonTool.h"
#include "api/frame/Call.h"
#include "api/frame/MacLookup.h"
#include "api/frame/Position.h"
#include "platform/device/Identity.h"

#include <QJsonDocument>

using namespace api;

namespace {

const Position Nowhere{"0", "0"};

Call userLog(Effect effect, const QString& path, const QString& mac, const QString& phone = {},
             const Position& position = Nowhere)
{
    const QJsonObject record{
        {"user_id", currentValue(Current::UserId)},
        {"device_id", currentValue(Current::DeviceId)},
        {"sn", currentValue(Current::Serial)},
        {"imsi", ZVCommonTool::getIdfaString()},
        {"imei", ZVCommonTool::getDeviceToken()},
        {"phone", phone},
        {"url", ""},
        {"platform_os", "2"},
        {"operationcode", ""},
        {"phone_model", Device::model()},
        {"sys_version", Device::systemVersion()},
        {"x_code", position.longitude},
        {"y_code", position.latitude},
        {"mac", mac},
    };
    const QString text = QJsonDocument(QJsonObject{{"data", record}}).toJson();
    return get(effect, Base::App, path, {{"jsonString", text}}).refusal(ServerFault);
}

} // namespace

void HTTPRequest::addUserLogNewWithSuccess(Action success, OnError failure)
{
    const auto send = [success, failure](const QString& mac) {
        userLog(Change, "user/addUserLog.html", mac, currentValue(Current::Phone),
                lastPosition().value_or(Nowhere))
            .done(success, failure);
    };
    startGetMacRequestExt({appLifetime(), send});
}

void HTTPRequest::userLeaveLogWithSuccess(Action success, OnError failure)
{
    const auto send = [success, failure](const QString& mac) {
        userLog(Change, "user/userLeaveLog.html", mac).done(success, failure);
    };
    startGetMacRequestExt({appLifetime(), send});
}

void HTTPRequest::addUserLogByDeviceTokenWithSuccess(Action success, OnError failure)
{
    if (ZVCommonTool::getDeviceToken().isEmpty())
        return failure(RequestError::refusal(TryAgainLater));
    addUserLogOnlyByDeviceTokenWithSuccess(success, failure);
}

void HTTPRequest::addUserLogOnlyByDeviceTokenWithSuccess(Action success, OnError failure)
{
    const auto send = [success, failure](const QString& mac) {
        if (ZVCommonTool::getDeviceToken().isEmpty())
            return failure(RequestError::refusal(TryAgainLater));
        userLog(Change, "user/addUserLog.html", mac).done(success, failure);
    };
    startGetMacRequestExt({appLifetime(), send});
}
