#include "models/HospitalChannelRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQHOspitalInfoNewModel UQHOspitalInfoNewModel::from(const QJsonValue& json)
{
    return {.name = UQstringForKey(json, "name"),
            .logo = UQstringForKey(json, "logo"),
            .h5_url = UQstringForKey(json, "h5_url"),
            .desc = UQstringForKey(json, "desc"),
            .hospital_id = numberUQstringForKey(json, "hospital_id")};
}

UQHOspitalInfoCategoryModel UQHOspitalInfoCategoryModel::from(const QJsonValue& json)
{
    return {.typeName = UQstringForKey(json, "typeName"),
            .hosptail_type = Type(intForKey(json, "hospital_type")),
            .arrayList = recordsFrom<UQHOspitalInfoNewModel>(json["list"])};
}
