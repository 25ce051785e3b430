#include "Common/network/IPDetector.h"

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "platform/controls/Alert.h"
#include "platform/core/Runtime.h"

#include <QHostAddress>

QString IPDetector::getIPAddress()
{
    return CommonUtil::getIPAddress(false);
}

void IPDetector::getLANIPAddressWithCompletion(CommonUtil::OnAddress completion)
{
    Clock::after(0ms, {appLifetime(), [completion] { completion(getIPAddress()); }});
}

void IPDetector::getWANIPAddressWithCompletion(CommonUtil::OnAddress completion)
{
    const auto answered = [completion](const HttpResponse& response) {
        if (response.isOk())
            return completion(QString::fromUtf8(response.body));
        showAlert("获取外网 IP 地址失败", response.error ? response.error->description : QString(), {{"OK"}});
        completion(CommonUtil::NoAddress);
    };
    HttpClient::send({.url = Address::partner("ip_echo", "ip"), .effect = Effect::Read, .timeout = 8s},
                     {appLifetime(), answered});
}

bool IPDetector::isInnerIP(const QString& address)
{
    const auto isBetween = [&](const QString& first, const QString& last) {
        return isInner(getIpNum(address), getIpNum(first), getIpNum(last));
    };
    return isBetween("10.0.0.0", "10.255.255.255") || isBetween("172.16.0.0", "172.31.255.255")
           || isBetween("192.168.0.0", "192.168.255.255") || address == "127.0.0.1";
}

qint64 IPDetector::getIpNum(const QString& address)
{
    // QHostAddress would also take short forms such as "10.1".
    return address.count('.') == 3 ? QHostAddress(address).toIPv4Address() : 0;
}

bool IPDetector::isInner(qint64 value, qint64 begin, qint64 end)
{
    return begin <= value && value <= end;
}
