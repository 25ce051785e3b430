#pragma once

#include <QString>

/// Addresses with which other applications turn to this one.
namespace OpenedAddresses {

enum class Sender { Unknown, Alipay, QQ, Weibo, WeChat };

/// Which outside client the address answers for. The social ones are known by our ids with them:
/// keys/qq_app_id, keys/weibo_app_key and keys/wechat_app_id.
Sender senderOf(const QString& address);

} // namespace OpenedAddresses
