#include "api/AccessPointCalls.h"

#include "Common/cache/LocalData.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "api/SpeedBillCalls.h"
#include "api/frame/Call.h"
#include "platform/core/Runtime.h"

using namespace api;

namespace {

QJsonObject withEmptyTextForNull(QJsonObject object)
{
    for (QJsonValueRef member : object) {
        if (member.isNull())
            member = QString();
    }
    return object;
}

/// The one look-up that may be out at a time, with everyone who waits for its answer.
struct AccessPointLookUp {
    QList<std::pair<OnRecord<ZVAPModel>, OnError>> waiting;
    bool lastFailed = false;
};

/// Stores the server's answer in the shared record, which any failure returns to its defaults. A caller
/// that comes while a look-up is out takes that one's answer.
void lookUpAccessPoint(OnRecord<ZVAPModel> stored, OnError failure)
{
    auto& lookUp = shared<AccessPointLookUp>();
    lookUp.waiting.append({std::move(stored), std::move(failure)});
    if (lookUp.waiting.size() > 1)
        return;

    const auto failed = [](const RequestError& error) {
        auto& lookUp = shared<AccessPointLookUp>();
        lookUp.lastFailed = true;
        ZVCommonTool::setAPModel();
        for (const auto& [_, failure] : std::exchange(lookUp.waiting, {}))
            failure(error);
    };
    const auto answered = [failed](const QJsonValue& reply) {
        const QJsonValue ap = reply["ap"];
        if (!reply.isObject() || !(ap.isObject() || ap.isUndefined()))
            return failed(RequestError::refusal("获取ap失败"));

        auto& lookUp = shared<AccessPointLookUp>();
        lookUp.lastFailed = false;
        const QJsonObject members = withEmptyTextForNull(ap.toObject());
        ZVCommonTool::setAPModel(members);
        PublicConfig::setLastApsn(currentValue(Current::Serial));
        const ZVAPModel accessPoint = ZVCommonTool::getAPModel();
        for (const auto& [stored, _] : std::exchange(lookUp.waiting, {}))
            stored(accessPoint);
    };
    get(Read, Base::AppRoot, "ap.html").raw({appLifetime(), answered}, {appLifetime(), failed});
}

void askForSpeedServices(const OnRecord<ZVAPModel>& success)
{
    const auto finish = [success](bool speedBillOpen) {
        ZVCommonTool::getAPModel().isSpeedBillOpen = speedBillOpen;
        success(ZVCommonTool::getAPModel());
    };
    const bool isOperators = currentValue(Current::Serial) != NoAccessPointSerial;
    ZVCommonTool::getAPModel().apIsSpeed = isOperators;
    if (!isOperators)
        return finish(false);

    get(Change, Base::Main, "user/adHospitalLog.json", {common::sn, common::deviceId}).done({}, {});
    HTTPRequest::getIfSpeedBillOpen({appLifetime(), finish}, {appLifetime(), [finish] { finish(false); }});
}

} // namespace

void HTTPRequest::getAPInformationExtSuccess(OnRecord<ZVAPModel> success, OnError failure)
{
    lookUpAccessPoint({appLifetime(), [success](const ZVAPModel&) { askForSpeedServices(success); }},
                      failure);
}

void HTTPRequest::getFirstAPInformationExtSuccess(OnRecord<ZVAPModel> success, OnError failure)
{
    lookUpAccessPoint(success, failure);
}

bool HTTPRequest::accessPointLookUpFailed()
{
    return shared<AccessPointLookUp>().lastFailed;
}

void HTTPRequest::getMacSuccess(OnText success, OnError failure)
{
    const auto answered = [success](const QJsonValue& reply) { success(UQstringForKey(reply, "mac")); };
    get(Read, Base::AppRoot, "get_mac.html").raw({appLifetime(), answered}, failure);
}
