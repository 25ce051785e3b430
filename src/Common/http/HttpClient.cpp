#include "Common/http/HttpClient.h"

#include "Common/http/Address.h"
#include "platform/core/Runtime.h"
#include "platform/device/Network.h"

namespace {

RequestError transportError(WebFailure failure)
{
    const auto error = [](RequestError::Code code, const char* description) {
        using enum RequestError::Kind;
        // A reply too large to take is still the server's answer, and no sign of a failing network.
        const RequestError::Kind kind = code == RequestError::NoNetwork  ? NoNetwork
                                        : code == RequestError::TooLarge ? BadReply
                                                                         : Transport;
        return RequestError{.code = code, .description = description, .kind = kind};
    };
    switch (failure) {
    case WebFailure::BadAddress:
        return error(RequestError::BadAddress, "请求的地址无效");
    case WebFailure::TimedOut:
        return error(RequestError::TimedOut, "请求超时");
    case WebFailure::BadRedirect:
        return error(RequestError::BadRedirect, "请求被转到了无法访问的地址");
    case WebFailure::NoNetwork:
        return error(RequestError::NoNetwork, "似乎已断开与互联网的连接");
    case WebFailure::TooLarge:
        return error(RequestError::TooLarge, "服务器返回的数据过大");
    case WebFailure::Untrusted:
        return error(RequestError::UntrustedCertificate, "此服务器的证书无效");
    case WebFailure::CannotConnect:
        return error(RequestError::CannotConnect, "未能连接到服务器");
    case WebFailure::ConnectionLost:
        break;
    }
    return error(RequestError::ConnectionLost, "未能连接到服务器");
}

/// A real server sees which network a request comes from and shares its time; the sandbox has to be told.
HttpHeaders simulatedDevice()
{
    if (!configuration().isSimulated())
        return {};
    const Device::Network network = Device::network();
    return {{"X-Simulated-Wifi",
             network.isWifi() ? QString::fromLatin1(QUrl::toPercentEncoding(network.wifiName)) : "-"},
            {"X-Simulated-Time", QString::number(Clock::now().toMSecsSinceEpoch())}};
}

/// The operator's hosts may know who the user is and on which device.
const HostRules& operatorHosts()
{
    static const HostRules rules{.isTrusted = [](const QUrl& url) { return Address::isOperatorHost(url); },
                                 .trustedHeaders = simulatedDevice};
    return rules;
}

} // namespace

void HttpClient::send(HttpRequest request, OnResponse done)
{
    const auto answered = [done](const WebResponse& response) {
        done({response, response.failure ? std::optional(transportError(*response.failure)) : std::nullopt});
    };
    WebExchange::send(std::move(request), operatorHosts(), {appLifetime(), answered});
}
