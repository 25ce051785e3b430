#pragma once

#include "Common/http/RequestError.h"

#include <QJsonValue>

#include <functional>

namespace api {

/// Makes the error for a reply whose `code` is not "0".
using Refusal = std::function<RequestError(const QJsonValue& reply)>;

/// Refusal texts that many calls share.
inline const QString ServerFault = QStringLiteral("服务器异常");
inline const QString TryAgainLater = QStringLiteral("出了点小差错，一会再试试吧");

/// The reply's `errorMsg`.
RequestError serverMessage(const QJsonValue& reply);
/// The reply's `errorMsg`, or "服务器异常" for a reply that is not an object.
RequestError serverMessageOrFault(const QJsonValue& reply);
/// The reply's `errorMsg`, with the reply's `code` as the error's code.
RequestError serverMessageAndCode(const QJsonValue& reply);
/// "服务器异常:" followed by the reply's `errorMsg`.
RequestError serverFaultWithMessage(const QJsonValue& reply);
/// "加载失败", code 201, whatever the reply says.
RequestError loadError(const QJsonValue& reply = {});
/// The error for a granted reply whose `result` is not what the call needs: a bad reply.
RequestError unreadable(RequestError error);

/// What a reply that is not granted becomes: a refusal when it is an envelope with a `code`, else a bad
/// reply, either way with the server's `code` and `errorMsg`.
RequestError refusedReply(const Refusal& makeRefusal, const QJsonValue& reply);

} // namespace api
