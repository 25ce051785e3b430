#include "app/push/PushPayload.h"

#include "Common/json/Readers.h"

PushType pushTypeOf(const QJsonValue& payload)
{
    return PushType(UQstringForKey(payload, "type").toInt());
}

QString pushBannerText(const QJsonValue& payload)
{
    switch (pushTypeOf(payload)) {
    case PushType::QueueCall:
        return "Quorin健康叫你就诊";
    case PushType::Report:
        return "您的报告单已出";
    case PushType::Bill:
        return "您的账单已出";
    case PushType::Booking:
        return UQstringForKey(payload, "status") == "1" ? "您有一条新预约" : "您的挂号已停诊";
    case PushType::ReviewDue:
        return "您有一个待评价";
    case PushType::Topic:
        return "您有一个话题";
    case PushType::Answer:
        return "您有一个回答";
    case PushType::Reply:
        return "您有一个回复";
    case PushType::CircleMessage:
    case PushType::CircleReply:
        return "您有一个消息";
    default:
        return "您有一个推送";
    }
}
