#include "models/PushMessage.h"

#include "Common/json/Readers.h"

namespace {

PushType typeOf(const QString& text)
{
    bool isNumber = false;
    const int type = text.toInt(&isNumber);
    return isNumber && QString::number(type) == text ? PushType(type) : PushType::Other;
}

} // namespace

PushMessage PushMessage::of(const QJsonObject& payload)
{
    return {.type = typeOf(UQstringForKey(payload, "type")),
            .status = UQstringForKey(payload, "status"),
            .bookingId = UQstringForKey(payload, "yuyue_id"),
            .doctorCode = UQstringForKey(payload, "doc_code"),
            .doctorName = UQstringForKey(payload, "doc_name"),
            .departmentCode = UQstringForKey(payload, "dept_code"),
            .departmentName = UQstringForKey(payload, "dept_name"),
            .postId = longForKey(payload, "tieZiId"),
            .topicId = longForKey(payload, "topicId"),
            .productType = UQstringForKey(payload, "productType"),
            .productId = longForKey(payload, "productId"),
            .page = UQstringForKey(payload, "page"),
            .url = UQstringForKey(payload, "url"),
            .wapUrl = UQstringForKey(payload, "wap_url"),
            .title = UQstringForKey(payload, "title"),
            .webTitle = UQstringForKey(payload, "webtitle"),
            .alert = getStringValueForKey(payload["aps"], "alert"),
            .content = UQstringForKey(payload, "content"),
            .serviceId = UQstringForKey(payload, "_id_")};
}

PushMessage PushMessage::ofExtras(const QJsonObject& message)
{
    return of(objectForKey(message, "extras"));
}

PushRecord PushRecord::from(const QJsonValue& json)
{
    return {.push_record_id = UQstringForKey(json, "push_record_id"),
            .content = UQstringForKey(json, "content"),
            .isread = UQstringForKey(json, "isread")};
}

PushState PushState::from(const QJsonValue& result)
{
    const bool closed = result.isString();
    const bool unreadable = closed || UQstringForKey(result, "code") == "0";
    return {.serviceClosed = closed,
            .recommendation = numberUQstringForKey(result, "jpush_recommend").toInt() != 0,
            .medicalServices = numberUQstringForKey(result, "jpush_hospital").toInt() != 0,
            .hospitalPush = unreadable                             ? HospitalPush::Unreadable
                            : boolForKey(result, "jpush_hospital") ? HospitalPush::On
                                                                   : HospitalPush::Off};
}
