#include "app/outside/OpenedAddresses.h"

#include "Common/http/Address.h"

#include <QUrl>

OpenedAddresses::Sender OpenedAddresses::senderOf(const QString& address)
{
    const auto namesUs = [&](const QString& prefix, const QString& key, const QString& suffix) {
        const QString id = configuredKey(key);
        return !id.isEmpty() && address.contains(prefix + id + suffix);
    };
    const QString host = QUrl(address).host();

    if (host == "safepay" || host == "platformapi")
        return Sender::Alipay;
    if (host == "response_from_qq" || namesUs("tencent", "qq_app_id", "://"))
        return Sender::QQ;
    if (namesUs("wb", "weibo_app_key", "://response"))
        return Sender::Weibo;
    if (namesUs("wx", "wechat_app_id", "://"))
        return Sender::WeChat;
    return Sender::Unknown;
}
