#include "api/NetworkAccessCalls.h"

#include "Common/crypto/Digests.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "api/frame/Call.h"
#include "platform/clients/Analytics.h"

using namespace api;

namespace {

const QString PcCenterId = QStringLiteral("uyiqjy_ohh");

struct LastRate {
    bool isSpeed = false;
    QString title;
};

Call netOpenedCheck()
{
    return get(Read, Base::AppRoot, "V2.0/get_ifNetOpened.html", {common::user, {"phone", Current::Phone}});
}

void rateUnknown(const OnError& failure, const RequestError& error)
{
    shared<LastRate>().isSpeed = false;
    failure(error);
}

} // namespace

void HTTPRequest::getisOnlineSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "get_isOnline.html", {common::sn}).refusal(ServerFault).reply(success, failure);
}

void HTTPRequest::getHasNetOpenedSuccess(OnRecord<UQNetMangerModel> success, OnError failure)
{
    getHasNetOpened(false, success, failure);
}

void HTTPRequest::getHasNetOpened(bool forVideo, OnRecord<UQNetMangerModel> success, OnError failure)
{
    Call check = netOpenedCheck();
    if (forVideo)
        check.query({{"forvedio", "1"}});
    const auto failed = [failure](const RequestError& error) {
        if (!error.isRefusal())
            Analytics::event("ifNetOpenedCallFail", currentValue(Current::Serial));
        failure(error);
    };
    check.record(success, {appLifetime(), failed});
}

void HTTPRequest::getHasNetOpenedFirstsSuccess(OnRecord<UQNetMangerModel> success, OnError failure)
{
    netOpenedCheck().record(success, failure);
}

void HTTPRequest::getNetOpenType(OnReply success, OnError failure)
{
    get(Read, Base::Main, "get_netOpenType.html", {common::sn}).result(success, failure);
}

void HTTPRequest::getUserNetworkSpeed(OnRecord<ZVUserNetInfo> success, OnError failure)
{
    post(Change, Base::User, "user/user_network_speed.html").query({common::user}).record(success, failure);
}

void HTTPRequest::get_NetisLimit(OnRecord<NetLimit> success, OnError failure)
{
    const auto granted = [success, failure](const QJsonValue& result) {
        if (result.isObject())
            success(NetLimit::from(result));
        else
            failure(RequestError::loadError());
    };
    get(Read, Base::Main, "get_isLimit.json").refusal(loadError).result({appLifetime(), granted}, failure);
}

void HTTPRequest::openPcNet(const QString& sn, const QString& mac, Action success, OnError failure)
{
    const QString key = configuredKey("pc_net_sign");
    if (key.isEmpty())
        return failure(RequestError::refusal(TryAgainLater));
    get(Change, Base::Main, "net/openPcNet.json",
        {{"sn", sn},
         {"mac", mac},
         {"center_id", PcCenterId},
         {"sign", md5HexDigest(QStringList{PcCenterId, sn, mac, key}.join('|'))},
         {"user_id", ZVUser_Info::getUserInfo().my_User_id},
         // The server wants the push token here, not the session's.
         {"token", ZVCommonTool::getDeviceToken()},
         {"app_mac", ZVCommonTool::getMac()}})
        .done(success, failure);
}

void HTTPRequest::getApIsSpeed(OnReply success, OnError failure)
{
    get(Read, Base::Main, "get_isSpeed.html", {common::sn}).result(success, failure);
}

void HTTPRequest::get_isDownRateSuccess(OnFlag success, OnError failure)
{
    const auto answered = [success](bool fullRate) {
        shared<LastRate>().isSpeed = fullRate;
        success(fullRate);
    };
    get(Read, Base::Main, "get_isDownRate.json?")
        .refusal(loadError)
        .flag({appLifetime(), answered},
              {appLifetime(), [failure](const RequestError& error) { rateUnknown(failure, error); }});
}

void HTTPRequest::getDownRateInfoSuccess(OnFlag success, OnError failure)
{
    const auto answered = [success](const NetRate& rate) {
        shared<LastRate>() = {rate.net_status, rate.net_status ? QString() : rate.net_title};
        success(rate.net_status);
    };
    const auto failed = [failure](const RequestError& error) {
        if (error.isRefusal())
            return rateUnknown(failure, error);
        failure(error);
    };
    get(Read, Base::SecondRoot, "api/ap/net_downRate.json")
        .refusal(loadError)
        .record<NetRate>({appLifetime(), answered}, {appLifetime(), failed});
}

bool HTTPRequest::rateIsSpeed()
{
    return shared<LastRate>().isSpeed;
}

QString HTTPRequest::net_title()
{
    return shared<LastRate>().title;
}
