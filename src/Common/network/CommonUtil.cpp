#include "Common/network/CommonUtil.h"

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "platform/device/Identity.h"
#include "platform/device/Network.h"

namespace {

/// By the serial of the access point.
struct PublicAddresses : QHash<QString, QString> {};

/// Answers the empty text when the service does not tell.
void lookUp(const QString& url, CommonUtil::OnAddress done)
{
    const auto answered = [done](const HttpResponse& response) {
        const QJsonValue reply = parseJson(response.body);
        done(isSuccess(reply) ? UQstringForKey(reply["data"], "ip") : QString());
    };
    HttpClient::send({.url = url, .effect = Effect::Read}, {appLifetime(), answered});
}

} // namespace

void CommonUtil::getInternetIpSuccess(OnAddress done)
{
    const QString serial = ZVCommonTool::getAPModel().ap_sn;
    if (shared<PublicAddresses>().contains(serial))
        return done(shared<PublicAddresses>().value(serial));

    const auto answered = [serial, done](const QString& address) {
        if (address.isEmpty())
            return getIpAddressByTaobaoSuccess(done);
        shared<PublicAddresses>().insert(serial, address);
        done(address);
    };
    lookUp(Address::make(Base::DataPlatform, "webapi/data/service/ip"), {appLifetime(), answered});
}

void CommonUtil::getIpAddressByTaobaoSuccess(OnAddress done)
{
    lookUp(Address::partner("ip_lookup", "service/getIpInfo.php?ip=myip"), done);
}

CommonUtil::AddressTable CommonUtil::getIPAddresses()
{
    const QString link = Device::network().isCellular() ? "pdp_ip0" : "en0";
    AddressTable table;
    for (QHostAddress address : Device::ipAddresses()) {
        address.setScopeId({});
        table[link + (address.protocol() == QHostAddress::IPv4Protocol ? "/ipv4" : "/ipv6")] =
            address.toString();
    }
    return table;
}

QString CommonUtil::getIPAddress(bool preferIPv4, const AddressTable& addresses)
{
    const QStringList families = preferIPv4 ? QStringList{"/ipv4", "/ipv6"} : QStringList{"/ipv6", "/ipv4"};
    for (const char* link : {"en0", "pdp_ip0"})
        for (const QString& family : families)
            if (addresses.contains(link + family))
                return addresses.value(link + family);
    return NoAddress;
}

QString CommonUtil::getUserAgentStr()
{
    return Address::escape(Device::webUserAgent());
}
