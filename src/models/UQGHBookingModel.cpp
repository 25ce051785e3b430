#include "models/UQGHBookingModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQGHBookingModelItem UQGHBookingModelItem::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "no"),
        .Nid = UQstringForKey(json, "code"),
        .GhTime = UQstringForKey(json, "time"),
    };
}

UQGHBookingModel UQGHBookingModel::from(const QJsonValue& json)
{
    return {
        .DateTime = UQstringForKey(json, "date"),
        .DoctorPost = UQstringForKey(json, "type"),
        .Price = UQstringForKey(json, "cost"),
        .HaoType = intForKey(json, "hao_type"),
        .HosName = UQstringForKey(json, "hos_name"),
        .arrayList = recordsFrom<UQGHBookingModelItem>(json["list"]),
    };
}
