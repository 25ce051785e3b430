#include "api/HospitalBoxCalls.h"

#include "Common/crypto/Scrambler.h"
#include "Common/http/HttpClient.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/IPDetector.h"
#include "api/frame/Call.h"
#include "api/frame/MacLookup.h"
#include "platform/core/Clock.h"

using namespace api;

namespace {

constexpr auto CenterId = "3";
/// The day stands again where the minutes belong; the box checks it so.
constexpr auto SignedTimePattern = "yyyyMMddHHddss";
constexpr int HttpOk = 200;

} // namespace

void HTTPRequest::setNetworkWithSuccess(OnReply completion)
{
    if (const QString stored = ZVCommonTool::getMac(); isWholeMac(stored))
        return setNetworkWithMac(stored, completion);

    const auto giveUp = [completion] { completion(QJsonValue::Undefined); };
    const auto answered = [completion, giveUp](const QJsonValue& reply) {
        const QString mac = UQstringForKey(reply, "mac");
        if (!isWholeMac(mac))
            return giveUp();
        ZVCommonTool::saveMac(mac);
        setNetworkWithMac(mac, completion);
    };
    // Unlike the look-up before other calls, the box trusts only a MAC in a granted reply.
    get(Read, Base::AppRoot, "get_mac.html").reply({appLifetime(), answered}, {appLifetime(), giveUp});
}

void HTTPRequest::setNetworkWithMac(const QString& mac, OnReply completion)
{
    const auto giveUp = [completion] { completion(QJsonValue::Undefined); };
    const QString time = Clock::now().toString(SignedTimePattern);
    const QString sign = getSign(time, CenterId);
    if (sign.isEmpty())
        return giveUp();
    post(Change, Base::BoxAuthTest, "open/onLine.html",
         {{"user_mac", mac},
          {"basname", Current::Serial},
          {"user_ip", IPDetector::getIPAddress()},
          {"center_id", CenterId},
          {"time", time},
          {"sign", sign}})
        .raw(completion, {appLifetime(), giveUp});
}

QString HTTPRequest::getSign(const QString& time, const QString& centerId)
{
    const QString salt = configuredKey("box_sign_salt");
    if (salt.isEmpty())
        return {};
    const auto once = CustomMethod::md5EncryptAndUrlEncode(centerId + '|' + salt + '|' + time);
    return once ? CustomMethod::md5EncryptAndUrlEncode(*once).value_or("") : QString();
}

void HTTPRequest::boxHasResourceWithUrl(const QString& address, OnFlag answer)
{
    HttpClient::send(
        {.url = address, .method = "HEAD", .effect = Effect::Read, .timeout = 5s, .deadline = 5s},
        {appLifetime(), [answer](const HttpResponse& response) { answer(response.status == HttpOk); }});
}
