#include "platform/web/WebBridge.h"

void WebBridge::registerHandler(const QString& name, Handler handler)
{
    handlers[name] = std::move(handler);
}

void WebBridge::send(const QJsonValue& data, Callback<const QJsonValue&> onReply)
{
    ++lastId;
    if (onReply)
        awaited[lastId] = std::move(onReply);
    deliver({}, {{"id", lastId}, {"data", data}});
}

void WebBridge::reset()
{
    handlers.clear();
    awaited.clear();
}

void WebBridge::receive(const QString& document, const QUrl& origin, const QJsonObject& message)
{
    if (message.contains("replyTo"))
        return awaited.take(message["replyTo"].toInt())(message["data"]);

    const auto reply = [this, document, id = message["id"]](const QJsonValue& data) {
        deliver(document, {{"replyTo", id}, {"data", data.isUndefined() ? QJsonValue() : data}});
    };
    handlers.value(message["handler"].toString())({message["data"], origin, {this, reply}});
}
